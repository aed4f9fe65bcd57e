# Warnings are errors in our own code; third-party headers come in as SYSTEM includes.
function(wendrix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter
    -Wno-missing-field-initializers)
endfunction()

set(WENDRIX_PCH_HEADERS <algorithm> <cmath> <cstdint> <functional> <memory> <string>
  <string_view> <vector> <unordered_map> <optional> <coroutine>)

# A static library made of every .cpp under a folder, so adding a file needs no edit here
# (or, with GLOBS instead of a folder, of every file the patterns find, below the folders
# they name unless FLAT). With no sources
# yet it is an interface library, so dependants can already name it.
function(wendrix_library target folder)
  cmake_parse_arguments(ARG "FLAT" "" "DEPS;GLOBS" ${ARGN})
  if(ARG_GLOBS AND ARG_FLAT)
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_GLOBS})
  elseif(ARG_GLOBS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_GLOBS})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.c)
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    target_precompile_headers(${target} PRIVATE ${WENDRIX_PCH_HEADERS})
    wendrix_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
