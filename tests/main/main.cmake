# The window loop itself, on SDL's offscreen video driver (a real GL window without a display).
add_test(NAME WindowPacingKeepsToRefreshRate
  COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:wendrix> -DDATA=${CMAKE_CURRENT_BINARY_DIR}/script-data/WindowPacing
          -DSECONDS=3 -P ${CMAKE_CURRENT_SOURCE_DIR}/main/CheckPacing.cmake)
set_tests_properties(WindowPacingKeepsToRefreshRate PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")

# A script and the monkey play in the window too (the memory benchmark's runs), and the
# monkey ends back on the home screen. A fresh data folder each time.
set(window_play_data ${CMAKE_CURRENT_BINARY_DIR}/script-data/WindowPlay)
add_test(NAME WindowPlayData COMMAND ${CMAKE_COMMAND} -E rm -rf ${window_play_data})
set_tests_properties(WindowPlayData PROPERTIES FIXTURES_SETUP WindowPlayFresh)
add_test(NAME WindowPlaysAScriptThenTheMonkeyGoesHome
  COMMAND wendrix --script ${CMAKE_CURRENT_SOURCE_DIR}/main/window_play.txt --monkey 10 --seed 3
          --data-dir ${window_play_data})
set_tests_properties(WindowPlaysAScriptThenTheMonkeyGoesHome PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
  PASS_REGULAR_EXPRESSION "Monkey: on the home screen"
  FAIL_REGULAR_EXPRESSION "no active object named|did not find the way back"
  FIXTURES_REQUIRED WindowPlayFresh
  TIMEOUT 120)
