# The game's data as the program finds it: one folder holding manifest.json (every data file by
# its relative name) and the files themselves. In the build tree the folder links into the sources,
# so an edited file is seen at the next run; a new file is found at the next build, which globs
# again. The installed folder holds copies.

# Which files of a folder are data, and of what list.
set(BRINDAVO_SPRITE_FILE_REGEX "/art/[^/]+/([0-9]+\\.svg|sprite\\.json)$")
set(BRINDAVO_SOUND_FILE_REGEX "/sounds/[^/]+\\.json$")
set(BRINDAVO_SCENE_FILE_REGEX "\\.tmj$")
set(BRINDAVO_TILESET_FILE_REGEX "\\.tsj$")
set(BRINDAVO_TEXT_FILE_REGEX "/texts/[^/]+\\.json$|\\.ini$")

function(brindavo_json_list out)
  list(JOIN ARGN "\",\n    \"" joined)
  if(joined STREQUAL "")
    set(${out} "[]" PARENT_SCOPE)
  else()
    set(${out} "[\n    \"${joined}\"\n  ]" PARENT_SCOPE)
  endif()
endfunction()

# brindavo_data_folder(<dir> FOLDERS <source folders...> FONTS <font0> <font1> [ICON <svg>]
#                      [INSTALL <destination>])
# Writes <dir>/manifest.json from the data files under the source folders, links <dir> to them, to
# the fonts and to the program's icon (as icon.svg), and with INSTALL installs the same files
# (fonts copied, with their licences).
function(brindavo_data_folder dir)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "INSTALL;ICON" "FOLDERS;FONTS")
  set(sprites "")
  set(sounds "")
  set(scenes "")
  set(tilesets "")
  set(texts "")
  file(MAKE_DIRECTORY ${dir})
  foreach(folder IN LISTS arg_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
      ${CMAKE_SOURCE_DIR}/${folder}/*.svg ${CMAKE_SOURCE_DIR}/${folder}/*.json
      ${CMAKE_SOURCE_DIR}/${folder}/*.tmj ${CMAKE_SOURCE_DIR}/${folder}/*.tsj ${CMAKE_SOURCE_DIR}/${folder}/*.ini)
    foreach(kind SPRITE SOUND SCENE TILESET TEXT)
      set(matching ${found})
      list(FILTER matching INCLUDE REGEX "${BRINDAVO_${kind}_FILE_REGEX}")
      string(TOLOWER ${kind}s list)
      list(APPEND ${list} ${matching})
    endforeach()
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  endforeach()
  set(fonts "")
  file(MAKE_DIRECTORY ${dir}/fonts)
  foreach(font IN LISTS arg_FONTS)
    get_filename_component(font_name ${font} NAME)
    file(CREATE_LINK ${font} ${dir}/fonts/${font_name} SYMBOLIC)
    list(APPEND fonts fonts/${font_name})
  endforeach()
  set(icon_json "\"\"")
  if(arg_ICON)
    file(CREATE_LINK ${arg_ICON} ${dir}/icon.svg SYMBOLIC)
    set(icon_json "\"icon.svg\"")
  endif()
  foreach(kind sprites sounds scenes tilesets texts fonts)
    list(SORT ${kind})
    brindavo_json_list(${kind}_json ${${kind}})
  endforeach()
  file(CONFIGURE OUTPUT ${dir}/manifest.json @ONLY CONTENT [[{
  "sprites": @sprites_json@,
  "sounds": @sounds_json@,
  "scenes": @scenes_json@,
  "tilesets": @tilesets_json@,
  "texts": @texts_json@,
  "fonts": @fonts_json@,
  "icon": @icon_json@
}
]])

  if(arg_INSTALL)
    install(FILES ${dir}/manifest.json DESTINATION ${arg_INSTALL})
    # One install() per folder keeps the install script short.
    set(folders "")
    foreach(file IN LISTS sprites sounds scenes tilesets texts)
      get_filename_component(sub ${file} DIRECTORY)
      string(MAKE_C_IDENTIFIER "${sub}" key)
      list(APPEND files_${key} ${CMAKE_SOURCE_DIR}/${file})
      list(APPEND folders ${sub})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(sub IN LISTS folders)
      string(MAKE_C_IDENTIFIER "${sub}" key)
      install(FILES ${files_${key}} DESTINATION ${arg_INSTALL}/${sub})
    endforeach()
    foreach(font IN LISTS arg_FONTS)
      file(REAL_PATH ${font} real)
      install(FILES ${real} DESTINATION ${arg_INSTALL}/fonts)
    endforeach()
    if(arg_ICON)
      install(FILES ${arg_ICON} DESTINATION ${arg_INSTALL} RENAME icon.svg)
    endif()
  endif()
endfunction()
