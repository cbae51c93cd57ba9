# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's mingw-w64. The -posix compilers are the ones
# whose C++ runtime has std::thread and friends (through winpthreads); Qt needs them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_ferolim_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_ferolim_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_ferolim_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_ferolim_mingw}-windres)
set(CMAKE_AR ${_ferolim_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_ferolim_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the mingw sysroot (and from the static Qt, which its own
# toolchain file adds); programs that run during the build come from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${_ferolim_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
