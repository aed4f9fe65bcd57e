# The window loop itself, on SDL's offscreen video driver (a real GL window without a display).
add_test(NAME WindowPacingKeepsToRefreshRate
  COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:wendrix> -DDATA=${CMAKE_CURRENT_BINARY_DIR}/script-data/WindowPacing
          -DSECONDS=3 -P ${CMAKE_CURRENT_SOURCE_DIR}/main/CheckPacing.cmake)
set_tests_properties(WindowPacingKeepsToRefreshRate PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
