/*
 * Converts a PNG into a baked picture file; wrong usage or an exception puts a message on stderr
 * and returns a failure code to the caller.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/render/baked_picture.h"
#include "engine/render/png.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Usage: pack_picture SOURCE.png TARGET.picture\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        BakedPicture::Write(argv[2], Png::Read(argv[1]));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
