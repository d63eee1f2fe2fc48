# Runs the built game from the command line: help, bad input, and a short play with a trace.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${JOLVO} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "jolvo play")
  message(FATAL_ERROR "--help failed: ${rc} ${out}")
endif()

file(WRITE ${WORK}/bad-profile.json "{ \"apiLevel\": \"thirty\" }")
file(WRITE ${WORK}/bad-consent.json "{ \"consent\": { \"answer\": \"maybe\" } }")
file(WRITE ${WORK}/bad-remote.json "{ \"latency\": -1 }")
foreach(bad "play;--bogus" "play;--script;${WORK}/missing.txt" "play;--fps;zero" "play;--profile;${WORK}/bad-profile.json"
        "play;--profile;${WORK}/bad-consent.json" "play;--remote-config;${WORK}/bad-remote.json"
        "play;--remote-config;${WORK}/missing.json")
  execute_process(COMMAND ${JOLVO} ${bad} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR err STREQUAL "")
    message(FATAL_ERROR "'${bad}' gave status ${rc} and '${err}', expected 2 and a message")
  endif()
endforeach()

execute_process(COMMAND ${JOLVO} play --seconds 1 --data-dir ${WORK}/data --trace ${WORK}/trace.jsonl
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "play failed: ${rc} ${out} ${err}")
endif()
if(NOT out MATCHES "Ran 60 frames")
  message(FATAL_ERROR "unexpected play output: ${out}")
endif()
# The host says which build it is.
if(DEVELOPMENT_BUILD AND NOT out MATCHES "; development build\n" OR NOT DEVELOPMENT_BUILD AND NOT out MATCHES "; release build\n")
  message(FATAL_ERROR "the host did not say which build it is (development: ${DEVELOPMENT_BUILD}): ${out}")
endif()
file(READ ${WORK}/trace.jsonl trace)
if(NOT trace MATCHES "\"kind\":\"scene\"" OR NOT trace MATCHES "\"frame\":")
  message(FATAL_ERROR "trace lacks scene lines: ${trace}")
endif()

# Input scripts: a malformed line is refused with its number before the run; a
# click on an object that does not exist fails the run.
file(WRITE ${WORK}/bad.script "# taps\n0.5 tap 540 960\n1 tap 540\n")
execute_process(COMMAND ${JOLVO} play --seconds 2 --data-dir ${WORK}/data --script ${WORK}/bad.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "line 3: 'tap' takes 2 numbers" OR NOT out STREQUAL "")
  message(FATAL_ERROR "malformed script gave status ${rc}, '${out}', '${err}'")
endif()
file(WRITE ${WORK}/click.script "0.5 tap 540 960\n0.5 key Space down\n1 click Canvas/Nowhere\n")
execute_process(COMMAND ${JOLVO} play --seconds 2 --data-dir ${WORK}/data --script ${WORK}/click.script
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "line 3: click at 1.00 s: no active interface object at 'Canvas/Nowhere'")
  message(FATAL_ERROR "click on a missing object gave status ${rc}, '${out}', '${err}'")
endif()
# The kit starts in the first scene and reports its start-up.
if(NOT trace MATCHES "\"name\":\"Loading\"" OR NOT trace MATCHES "\"event\":\"kit initialized\"")
  message(FATAL_ERROR "trace lacks the kit start-up: ${trace}")
endif()

# The demo plays by default and taps Play; `--script none` gives no input.
execute_process(COMMAND ${JOLVO} play --seconds 3 --data-dir ${WORK}/demo RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "event OnGameStart")
  message(FATAL_ERROR "the default play did not start the level: ${rc} ${out}")
endif()
# A first start: the demo answers the privacy popup and the consent form before the game scene loads.
if(NOT out MATCHES "ui click PrivacyPolicyPopup/SafeArea/PortraitWindow/Popup/AcceptButton"
   OR NOT out MATCHES "call=FormClosed args=.\"accept\".")
  message(FATAL_ERROR "the default play did not pass the privacy popup and the consent form: ${out}")
endif()
execute_process(COMMAND ${JOLVO} play --seconds 3 --script none --data-dir ${WORK}/none
                RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "event OnGameStart")
  message(FATAL_ERROR "--script none gave input: ${rc} ${out}")
endif()

# Started from another directory, the host finds its content.
file(MAKE_DIRECTORY ${WORK}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=JOLVO_CONTENT_DIR ${JOLVO} play --seconds 1 --data-dir ${WORK}/data
                WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Ran 60 frames")
  message(FATAL_ERROR "play from another directory failed: ${rc} ${out} ${err}")
endif()

# Installed, it plays the content installed beside it: a damaged installed
# device profile is the one it complains about.
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK}/install
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc} ${err}")
endif()
set(installed ${WORK}/install/bin/jolvo)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=JOLVO_CONTENT_DIR ${installed} play --seconds 1 --data-dir ${WORK}/data
                WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Ran 60 frames")
  message(FATAL_ERROR "the installed jolvo failed: ${rc} ${out} ${err}")
endif()
file(WRITE ${WORK}/install/share/jolvo/content/device/default.json "{ \"apiLevel\": \"thirty\" }")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=JOLVO_CONTENT_DIR ${installed} play --seconds 1 --data-dir ${WORK}/data
                WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "install/share/jolvo/content/device/default.json")
  message(FATAL_ERROR "the installed jolvo did not read its own content: ${rc} ${err}")
endif()
# The environment overrides what lies beside the executable.
execute_process(COMMAND ${CMAKE_COMMAND} -E env JOLVO_CONTENT_DIR=${CMAKE_CURRENT_LIST_DIR}/../content
                ${installed} play --seconds 1 --data-dir ${WORK}/data
                WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "JOLVO_CONTENT_DIR did not override the installed content: ${rc} ${out} ${err}")
endif()
