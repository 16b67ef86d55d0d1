# Turns the 8 × 16 console font FONT (PSF 1, gzipped or not) into the C++ source OUTPUT.

execute_process(COMMAND gzip --decompress --stdout --force "${FONT}"
                OUTPUT_FILE "${OUTPUT}.psf" COMMAND_ERROR_IS_FATAL ANY)

file(READ "${OUTPUT}.psf" header LIMIT 4 HEX)
file(READ "${OUTPUT}.psf" glyphs OFFSET 4 LIMIT 4096 HEX)
string(LENGTH "${glyphs}" digits)
if(NOT header MATCHES "^3604..10$" OR NOT digits EQUAL 8192)
    message(FATAL_ERROR "${FONT} is not a PSF 1 font of 8 x 16 glyphs.")
endif()

string(REGEX REPLACE "(..)" "0x\\1," bytes "${glyphs}")
file(WRITE "${OUTPUT}" "#include \"platform/font.h\"\n"
                       "const std::array<tavren::Glyph, 256> tavren::font{${bytes}};\n")
