# Installs the built game to a fresh prefix, moves the prefix elsewhere and plays a mission from
# there, run from a folder of its own: what a player's installed copy does, with nothing of the
# build or source tree to lean on.
# Run as: cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DOBJCOPY=... -DAPP_ID=... -P install_test.cmake
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR OBJCOPY APP_ID)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
set(staged ${WORK_DIR}/staged)
set(moved ${WORK_DIR}/elsewhere/prefix)
set(cwd ${WORK_DIR}/cwd)
file(MAKE_DIRECTORY ${WORK_DIR}/elsewhere ${cwd})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${staged}
  RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code})")
endif()
# A copy under another name, the staged prefix gone: no path into either can still work.
file(COPY ${staged}/ DESTINATION ${moved})
file(REMOVE_RECURSE ${staged})

# Every installed file is a real file, and the program names no folder of the source or build tree
# to read from.
file(GLOB_RECURSE installed LIST_DIRECTORIES false ${moved}/*)
foreach(f IN LISTS installed)
  if(IS_SYMLINK ${f})
    message(FATAL_ERROR "${f} is a link, not a copy")
  endif()
endforeach()
# Only the program's constant data is searched: debug information names the build folder, and
# Debug and sanitizer builds carry source file names for their messages; a folder to read data
# from would be one of these exact strings.
execute_process(COMMAND ${OBJCOPY} -O binary --only-section=.rodata ${moved}/bin/brindavo ${WORK_DIR}/rodata
  RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cannot read the program's constant data (${code})")
endif()
file(STRINGS ${WORK_DIR}/rodata mentions REGEX "^(${SOURCE_DIR}|${BUILD_DIR})(/data|/test_data)?/?$")
if(mentions)
  message(FATAL_ERROR "the installed program names a folder of the trees: ${mentions}")
endif()

# Every file the manifest lists is there, not only what one mission reads.
set(data ${moved}/share/brindavo)
file(READ ${data}/manifest.json manifest)
foreach(list sprites sounds scenes texts fonts)
  string(JSON count LENGTH "${manifest}" ${list})
  math(EXPR last "${count} - 1")
  foreach(k RANGE ${last})
    string(JSON name GET "${manifest}" ${list} ${k})
    if(NOT EXISTS ${data}/${name})
      message(FATAL_ERROR "${name} is listed but not installed")
    endif()
  endforeach()
endforeach()
string(JSON icon GET "${manifest}" icon)
if(NOT EXISTS ${data}/${icon})
  message(FATAL_ERROR "the window's icon ${icon} is listed but not installed")
endif()

# What the desktop finds: the menu entry, its description, the icons, the manual page.
set(desktop_files applications/${APP_ID}.desktop metainfo/${APP_ID}.metainfo.xml
  icons/hicolor/scalable/apps/${APP_ID}.svg man/man6/brindavo.6.gz)
foreach(size 16 24 32 48 64 128 256 512)
  list(APPEND desktop_files icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(f IN LISTS desktop_files)
  if(NOT EXISTS ${moved}/share/${f})
    message(FATAL_ERROR "share/${f} is not installed")
  endif()
endforeach()

# A first start, played as a player would from the installed copy: through the privacy policy, the
# menu and the hub into mission 1, its briefing up and then dismissed. The input script is copied
# beside the run, so nothing is read from the source tree.
file(COPY ${SOURCE_DIR}/tests/app/fixtures/through_hub_into_mission1.txt DESTINATION ${cwd})
foreach(steps 470 600)
  execute_process(COMMAND ${moved}/bin/brindavo --headless --data-dir ${cwd}/saves_${steps} --lang en
      --input through_hub_into_mission1.txt --steps ${steps} --report -
    WORKING_DIRECTORY ${cwd}
    RESULT_VARIABLE code OUTPUT_VARIABLE report ERROR_VARIABLE errors)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the installed game failed on its way into mission 1 (${code}): ${errors}")
  endif()
  string(JSON scene GET "${report}" scene)
  foreach(global tuto algo ganar perder)
    string(JSON ${global}_${steps} GET "${report}" globals ${global})
  endforeach()
  if(NOT scene STREQUAL "room_juego1")
    message(FATAL_ERROR "after ${steps} steps of a first start the game is in ${scene}, not room_juego1")
  endif()
endforeach()
if(NOT tuto_470 EQUAL 1 OR NOT tuto_600 EQUAL 0 OR NOT algo_600 EQUAL 0 OR NOT ganar_600 EQUAL 0 OR NOT perder_600 EQUAL 0)
  message(FATAL_ERROR "mission 1 is not in play: briefing ${tuto_470} then ${tuto_600}, freeze ${algo_600}, "
                      "won ${ganar_600}, lost ${perder_600}")
endif()

execute_process(COMMAND ${moved}/bin/brindavo --headless --scene room_juego1 --steps 200
    --screenshot ${cwd}/shot.png@200 --report -
  WORKING_DIRECTORY ${cwd}
  RESULT_VARIABLE code OUTPUT_VARIABLE report ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${code}): ${errors}")
endif()
string(JSON step GET "${report}" step)
string(JSON scene GET "${report}" scene)
if(NOT step EQUAL 200 OR NOT scene STREQUAL "room_juego1")
  message(FATAL_ERROR "unexpected report: step ${step}, scene ${scene}")
endif()
# The frame needs the art and both fonts (the score lamps, the briefing's text).
file(SIZE ${cwd}/shot.png shot_bytes)
if(shot_bytes LESS 10000)
  message(FATAL_ERROR "the screenshot is ${shot_bytes} bytes: nothing drawn")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "installed game played from a first start into mission 1 and ran 200 steps of it from ${moved}")
