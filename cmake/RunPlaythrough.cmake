# Runs one playthrough of hub_add_playthrough (cmake/Games.cmake):
#   cmake -DHUB=... -DSCENE=... -DSCRIPT=... -DSECONDS=... -DDATA=... -DSEED=... -DEXPECT=...
#         -DPROFILE=... -P RunPlaythrough.cmake
file(REMOVE_RECURSE ${PROFILE})
file(MAKE_DIRECTORY ${PROFILE})
set(command ${HUB} --headless --play ${SCENE} --script ${SCRIPT} --seconds ${SECONDS} --trace
            --profile ${PROFILE})
if(DATA)
  list(APPEND command --data ${DATA})
endif()
if(NOT SEED STREQUAL "")
  list(APPEND command --seed ${SEED})
endif()
execute_process(COMMAND ${command} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${command}\nexited with ${status}\n${err}\n${out}")
endif()
file(STRINGS ${EXPECT} expected)
set(rest "${out}")
foreach(text IN LISTS expected)
  # A text ending in $ must end its line ("game death kill$" is the
  # player's line, not a bot's "game death kill bot=Bot1").
  if(text MATCHES "^(.*)\\$$")
    set(text "${CMAKE_MATCH_1}\n")
  endif()
  string(FIND "${rest}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the trace lacks \"${text}\" (after the texts before it)\n${out}")
  endif()
  string(LENGTH "${text}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
endforeach()
message(STATUS "${SCENE}: every expected text, in order")
