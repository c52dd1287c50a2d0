# Warning flags as an INTERFACE target that every project target links privately,
# so third-party code built alongside is not held to them.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall        # the common set
  -Wextra      # unused parameters, sign mistakes in comparisons
  -Wpedantic   # no compiler extensions: the same code must build with emscripten
  -Wshadow     # a local hiding a field is a classic source of board-state bugs
  -Wconversion # a value that may not survive its new type (64 to 32 bits, int to float) is cast on purpose
)
# Clang's -Wconversion also takes in the sign changes, which GCC's leaves out for C++:
# the same set for every compiler.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(project_warnings INTERFACE -Wno-sign-conversion)
endif()
if(POCKET_WERROR)
  target_compile_options(project_warnings INTERFACE -Werror)
endif()
