// The one translation unit that compiles the font rasteriser's implementation.
// It is built without the project's warning flags: it is not our code.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
