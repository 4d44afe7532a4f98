# Build helpers shared by every folder.

# Our own code builds warning-free; generated and third-party code does not get these flags.
function(qm_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # g++ 12's inliner reports impossible overlaps inside std::string when it optimises hard (GCC bug
  # 105329); the warning stays on in every other build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Wno-restrict>)
  endif()
endfunction()

# The libraries that exist so far, in link order (users first), for the executable, tests and tools.
set(QM_LIBRARIES "" CACHE INTERNAL "")

# qm_library(name DIRS folder... DEPS lib... [EXCLUDE file...] [UNLISTED]): a static (or, with
# QM_SHARED_LIBS, shared) library of every source below the folders but the excluded ones (paths from the
# source root). A library is created only once it has a source file, so empty layers cost nothing. An
# UNLISTED library stays out of QM_LIBRARIES: only what names it links it.
function(qm_library name)
  cmake_parse_arguments(ARG "UNLISTED" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${file})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(${name} ${QM_LIBRARY_KIND} ${sources})
  qm_warnings(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Threads::Threads)
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET ${dep})
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
  if(COMMAND qm_${name}_extras)
    cmake_language(CALL qm_${name}_extras ${name})
  endif()
  if(NOT ARG_UNLISTED)
    set(QM_LIBRARIES ${name} ${QM_LIBRARIES} CACHE INTERNAL "")
  endif()
endfunction()

# Outside libraries, all Debian packages installed by scripts/test.sh.
find_package(Protobuf REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
# Interface fonts are found by family name, never by a path written into the code.
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
# Clips are decoded without an audio device: WAV through SDL, OGG through libvorbisfile. The encoder is
# linked for the tests, which make their OGG fixtures themselves.
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbisenc vorbis ogg)

function(qm_engine_extras target)
  target_link_libraries(${target} PUBLIC PkgConfig::SQLITE3 PkgConfig::LIBZIP PkgConfig::SDL2 PkgConfig::FONTCONFIG
                                         PkgConfig::VORBIS CURL::libcurl OpenSSL::Crypto nlohmann_json::nlohmann_json)
endfunction()

function(qm_game_extras target)
  target_link_libraries(${target} PUBLIC PkgConfig::ICU OpenSSL::Crypto nlohmann_json::nlohmann_json)
endfunction()
