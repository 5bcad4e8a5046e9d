# Gathers the art and makes the sounds, in data/ beside the program.

set(KENO_DATA_FOLDER ${PROJECT_BINARY_DIR}/data)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*.svg)
foreach(drawing IN LISTS drawings)
  configure_file(assets/${drawing} ${KENO_DATA_FOLDER}/art/${drawing} COPYONLY)
  list(APPEND KENO_DATA_FILES art/${drawing})
endforeach()

file(MAKE_DIRECTORY ${KENO_DATA_FOLDER}/sounds)
foreach(sound menu-select ding dong win lose ghostly lounge graveyard)
  set(file ${KENO_DATA_FOLDER}/sounds/${sound}.wav)
  add_custom_command(OUTPUT ${file} COMMAND keno_synth ${sound} ${file} DEPENDS keno_synth
                     COMMENT "Synthesising ${sound}" VERBATIM)
  list(APPEND sound_files ${file})
  list(APPEND KENO_DATA_FILES sounds/${sound}.wav)
endforeach()
add_custom_target(keno_sounds DEPENDS ${sound_files})

find_file(KENO_FONT_FILE RobotoCondensed-Bold.ttf
          PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/roboto/unhinted truetype/roboto google-roboto TTF
          DOC "Roboto Condensed Bold, from the package fonts-roboto-unhinted" REQUIRED)
