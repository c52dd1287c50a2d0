# POCKET_SANITIZE=address builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer; POCKET_SANITIZE=thread with ThreadSanitizer.
if(POCKET_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # GCC's flow analysis takes the instrumentation for reads of uninitialised
  # members inside the standard library (std::regex's std::function); the
  # release build keeps the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
elseif(POCKET_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT POCKET_SANITIZE STREQUAL "")
  message(FATAL_ERROR "POCKET_SANITIZE must be empty, 'address' or 'thread'")
endif()
