# The browser build: emscripten's own toolchain, pointed at the libraries tools/build-web-deps.sh
# builds, and at nothing of the host's.
set(BRINDAVO_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Where emscripten lives")
include(${BRINDAVO_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

if(DEFINED ENV{BRINDAVO_WEB_DEPS})
  set(BRINDAVO_WEB_DEPS_DEFAULT $ENV{BRINDAVO_WEB_DEPS})
else()
  set(BRINDAVO_WEB_DEPS_DEFAULT $ENV{HOME}/.cache/brindavo/web-deps)
endif()
set(BRINDAVO_WEB_DEPS ${BRINDAVO_WEB_DEPS_DEFAULT} CACHE PATH "The browser build's libraries")

list(APPEND CMAKE_FIND_ROOT_PATH ${BRINDAVO_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${BRINDAVO_WEB_DEPS})
# emcmake leaves pkg-config looking at the host: CMake would then compile against the host's SDL.
set(ENV{PKG_CONFIG_LIBDIR} ${BRINDAVO_WEB_DEPS}/lib/pkgconfig:${BRINDAVO_WEB_DEPS}/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
