# Every dependency is a Debian package installed by scripts/install-deps.sh.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CURL REQUIRED)
# The HTTP client loads libcurl with its first request (engine/platform/CurlLibrary.h): it
# takes the headers from here and links nothing of it.
add_library(wendrix_curl_headers INTERFACE)
target_include_directories(wendrix_curl_headers SYSTEM INTERFACE ${CURL_INCLUDE_DIRS})
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libswresample libavutil)
# The app loads libav at run time, only while a film plays (engine/video/LibavApi.h): its
# video module takes the headers from here and links nothing of libav. The bake links it.
add_library(wendrix_libav_headers INTERFACE)
target_include_directories(wendrix_libav_headers SYSTEM INTERFACE ${FFMPEG_INCLUDE_DIRS})
# The Debian packages of the libraries opened at run time (libcurl4, libavformat59, ...),
# for the package's dependencies: dpkg-shlibdeps cannot see them.
set(WENDRIX_RUNTIME_PACKAGES "libcurl4")
foreach(lib libavutil libswresample libswscale libavcodec libavformat)
  string(REGEX MATCH "^[0-9]+" major "${FFMPEG_${lib}_VERSION}")
  list(APPEND WENDRIX_RUNTIME_PACKAGES "${lib}${major}")
endforeach()
list(JOIN WENDRIX_RUNTIME_PACKAGES ", " WENDRIX_RUNTIME_PACKAGES)
