# The game finds its content at ../share/marlowind from the program, so these folders are not configurable.
install(TARGETS marlowind DESTINATION bin)
install(DIRECTORY content site DESTINATION share/marlowind)
install(DIRECTORY ${PROJECT_BINARY_DIR}/art DESTINATION share/marlowind/content)
install(FILES cmake/marlowind.desktop DESTINATION share/applications)
install(FILES content/art/ui/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME marlowind.svg)
