# How the hub learns its games. A game (or a layer's test scene) registers
# its scenes from its own folder, and the hub program calls every such
# registration through a generated list, so that adding a game edits nothing
# in app/ or frame/ (see docs/games.md).
#
# hub_add_game(<function> HEADER <header> LIBRARY <target> [HUB <program>...])
#   <function>  fully qualified name of a `void()` function that registers the
#               game's scenes with engine::SceneRegistry (tmpl::RegisterTestCourseScene)
#   HEADER      the header declaring it, from the repository root
#   LIBRARY     the target that defines it; linked into the program
#   HUB         the hub programs that take the game (default: hub)
#
# hub_add_executable(<program> [GAMES_OF <program>...])
#   Builds a hub program from the hub's code (the hub_main library of app/,
#   whose main calls RegisterLinkedGames() of app/game_registration.h) and the
#   registration list of every game added for the programs named in GAMES_OF
#   (default: the program itself). The list is written once the whole project
#   has been read, so a game may be added before or after the program.

function(hub_add_game function)
  cmake_parse_arguments(ARG "" "HEADER;LIBRARY" "HUB" ${ARGN})
  if(NOT function MATCHES "^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$")
    message(FATAL_ERROR "hub_add_game: \"${function}\" is not a C++ function name")
  endif()
  if(NOT ARG_HEADER OR NOT ARG_LIBRARY)
    message(FATAL_ERROR "hub_add_game(${function}): HEADER and LIBRARY are required")
  endif()
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${ARG_HEADER})
    message(FATAL_ERROR "hub_add_game(${function}): no header ${ARG_HEADER} below the repository root")
  endif()
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "hub_add_game(${function}): unexpected ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT ARG_HUB)
    set(ARG_HUB hub)
  endif()
  foreach(program ${ARG_HUB})
    set_property(GLOBAL APPEND PROPERTY HUB_GAMES_${program} "${function}|${ARG_HEADER}|${ARG_LIBRARY}")
    set_property(GLOBAL APPEND PROPERTY HUB_GAME_PROGRAMS ${program})
  endforeach()
endfunction()

function(hub_add_executable program)
  cmake_parse_arguments(ARG "" "" "GAMES_OF" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "hub_add_executable(${program}): unexpected ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT ARG_GAMES_OF)
    set(ARG_GAMES_OF ${program})
  endif()
  set_property(GLOBAL APPEND PROPERTY HUB_PROGRAMS ${ARG_GAMES_OF})
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${program}_games.cpp)
  add_executable(${program} ${generated})
  target_link_libraries(${program} PRIVATE hub_main)
  # A deferred call reads its arguments when it runs: pass them as text.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] \
      CALL _hub_write_game_list [[${program}]] [[${generated}]] ${ARG_GAMES_OF})")
endfunction()

# A game added for a program that no hub_add_executable takes would be left
# out without a word (a misspelt HUB).
function(_hub_check_game_programs)
  get_property(wanted GLOBAL PROPERTY HUB_GAME_PROGRAMS)
  get_property(made GLOBAL PROPERTY HUB_PROGRAMS)
  foreach(program IN LISTS wanted)
    if(NOT program IN_LIST made)
      message(FATAL_ERROR "hub_add_game: no hub program takes the games of \"${program}\"")
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _hub_check_game_programs)

# Writes the registration list of a program (run at the end of the project).
function(_hub_write_game_list program generated)
  set(includes "")
  set(calls "")
  set(seen "")
  foreach(from ${ARGN})
    get_property(entries GLOBAL PROPERTY HUB_GAMES_${from})
    foreach(entry ${entries})
      if(entry IN_LIST seen)
        continue()
      endif()
      list(APPEND seen "${entry}")
      string(REPLACE "|" ";" parts "${entry}")
      list(GET parts 0 function)
      list(GET parts 1 header)
      list(GET parts 2 library)
      if(NOT TARGET ${library})
        message(FATAL_ERROR "hub_add_game(${function}): no target ${library}")
      endif()
      string(APPEND includes "#include \"${header}\"\n")
      string(APPEND calls "  ${function}();\n")
      target_link_libraries(${program} PRIVATE ${library})
    endforeach()
  endforeach()
  set(HUB_PROGRAM ${program})
  set(HUB_GAME_INCLUDES "${includes}")
  set(HUB_GAME_CALLS "${calls}")
  # configure_file rewrites the file only when its text changes.
  configure_file(${PROJECT_SOURCE_DIR}/cmake/game_registration.cpp.in ${generated} @ONLY)
endfunction()

# hub_add_playthrough(<test> SCENE <scene> SCRIPT <file> SECONDS <s>
#                     [DATA <folder>] [PROGRAM <hub program>] [SEED <n>]
#                     [TIMEOUT <s>] EXPECT <text>... [ALSO <text>...])
#   A CTest test that runs `<program> --headless --play <scene> --script <file>
#   --seconds <s> --trace` on a fresh profile (and the data folder, when
#   given) and passes when the run exits with status 0 and its output holds
#   every EXPECT text, in the order given (each after the one before); a
#   text ending in $ must end its line. Each ALSO text must appear somewhere
#   in the output, in any order. TIMEOUT is CTest's limit (300 s unless given).
#   The program is hub unless PROGRAM names another; SEED passes --seed, so
#   that the run's random draws are the same every time. DIRECT starts in
#   the scene itself (--scene) instead of through a mini-game's tile, for
#   the test scenes that no mini-game lists.
function(hub_add_playthrough test)
  cmake_parse_arguments(ARG "DIRECT" "SCENE;SCRIPT;SECONDS;DATA;PROGRAM;SEED;TIMEOUT" "EXPECT;ALSO" ${ARGN})
  if(NOT ARG_SCENE OR NOT ARG_SCRIPT OR NOT ARG_SECONDS OR NOT ARG_EXPECT)
    message(FATAL_ERROR "hub_add_playthrough(${test}): SCENE, SCRIPT, SECONDS and EXPECT are required")
  endif()
  if(NOT ARG_PROGRAM)
    set(ARG_PROGRAM hub)
  endif()
  get_filename_component(script ${ARG_SCRIPT} ABSOLUTE)
  if(NOT EXISTS ${script})
    message(FATAL_ERROR "hub_add_playthrough(${test}): no script ${script}")
  endif()
  set(start play)
  if(ARG_DIRECT)
    set(start scene)
  endif()
  set(data "")
  if(ARG_DATA)
    get_filename_component(data ${ARG_DATA} ABSOLUTE)
  endif()
  # The expected texts go through a file: they hold spaces and quotes.
  set(expect ${CMAKE_CURRENT_BINARY_DIR}/${test}.expect)
  list(JOIN ARG_EXPECT "\n" lines)
  file(WRITE ${expect} "${lines}\n")
  # Texts that must each appear somewhere in the trace, in any order.
  set(also ${CMAKE_CURRENT_BINARY_DIR}/${test}.also)
  list(JOIN ARG_ALSO "\n" alsoLines)
  file(WRITE ${also} "${alsoLines}\n")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  add_test(NAME ${test}
           COMMAND ${CMAKE_COMMAND} -DHUB=$<TARGET_FILE:${ARG_PROGRAM}> -DSCENE=${ARG_SCENE}
                   -DSCRIPT=${script} -DSECONDS=${ARG_SECONDS} -DDATA=${data} -DSEED=${ARG_SEED}
                   -DEXPECT=${expect} -DALSO=${also} -DPROFILE=${CMAKE_CURRENT_BINARY_DIR}/${test}.profile
                   -DSTART=${start}
                   -P ${PROJECT_SOURCE_DIR}/cmake/RunPlaythrough.cmake)
  set_tests_properties(${test} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()
