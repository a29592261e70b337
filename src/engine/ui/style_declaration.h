#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/style_properties.h"

/// The values of custom properties, by names such as "--ink".
using StyleVariables = std::map<std::string, std::string, std::less<>>;

/// A piece of a file's text, for telling on which line something within it stands.
struct SourceText {
    std::string_view Text;
    std::string_view File;
    int FirstLine = 1;

    int LineOf(std::string_view part) const;
    /// "file:line"
    std::string PlaceOf(std::string_view part) const;
    SourceText Part(std::string_view part) const { return {part, File, LineOf(part)}; }
};

/// One "name: value".
class StyleDeclaration {
public:
    /// The good ones among the declarations between semicolons. The bad ones are logged.
    static std::vector<StyleDeclaration> ParseAll(const SourceText& source);

    const std::string& Name() const { return name; }
    bool DefinesVariable() const { return name.starts_with("--"); }
    bool UsesVariables() const { return usesVariables; }

    void Define(StyleVariables& variables) const { variables[name] = value; }
    /// None when the variables make no sense of it, which is logged once.
    const std::vector<StyleAssignment>& Assignments(const StyleVariables& variables) const;

private:
    StyleDeclaration(std::string_view text, std::string place);

    std::string name;
    std::string value;
    std::string place;
    bool usesVariables = false;
    /// Unless it uses variables.
    std::vector<StyleAssignment> assignments;
    /// If it does: by what the value has read with them filled in.
    mutable std::map<std::string, std::vector<StyleAssignment>> readings;
};
