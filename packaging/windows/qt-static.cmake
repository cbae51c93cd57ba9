# SPDX-License-Identifier: GPL-3.0-or-later
# Initial cache for the static Qt that Ferolim for Windows links (cmake -C). Everything Ferolim
# does not use is off, which keeps the build short and the program small.
set(BUILD_SHARED_LIBS OFF CACHE BOOL "")
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

foreach(_feature sql network dbus opengl printsupport concurrent xml icu jpeg gif
                 # Debian's 6.4.2 source lacks wintab.h.
                 tabletevent
                 # With OpenGL off, qwindowswindow.cpp still reaches for QOpenGLStaticContext.
                 dynamicgl)
  set(FEATURE_${_feature} OFF CACHE BOOL "")
endforeach()
