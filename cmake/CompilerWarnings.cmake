# Warning flags as an INTERFACE target that every project target links privately,
# so third-party code built alongside is not held to them.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall        # the common set
  -Wextra      # unused parameters, sign mistakes in comparisons
  -Wpedantic   # no compiler extensions: the same code must build with emscripten
  -Wshadow     # a local hiding a field is a classic source of board-state bugs
)
if(POCKET_WERROR)
  target_compile_options(project_warnings INTERFACE -Werror)
endif()
