# The painting family's headless runs. Run as a script (cmake -P) it checks instead that
# the painting saved by HeadlessPainting is in the album folder and is a real PNG of the
# screen's size.
if(CMAKE_SCRIPT_MODE_FILE)
  file(GLOB saved "${ALBUM}/*.png")
  list(LENGTH saved count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one painting in ${ALBUM}, found ${count}")
  endif()
  file(READ "${saved}" head LIMIT 24 HEX)
  # signature, IHDR, then width and height as 32-bit big-endian numbers: 540 x 960
  if(NOT head MATCHES "^89504e470d0a1a0a0000000d494844520000021c000003c0$")
    message(FATAL_ERROR "${saved} is not a 540 x 960 PNG: ${head}")
  endif()
  message(STATUS "Painting in the album: ${saved}")
  return()
endif()

wendrix_script_test(HeadlessPainting painting.txt PASS
  "Selected Category : Painting.*Screenshot saved: painting-levels.png.*Screenshot saved: painting-painted.png.*Screenshot saved: painting-undone.png.*Painting saved to the gallery: .*Tossip/[0-9]+T[0-9]+[.]png.*Screenshot saved: painting-thumbnail.png.*Screenshot saved: painting-deleted.png")
# The album lands in the run's own folder, not the user's pictures.
set(painting_album ${CMAKE_CURRENT_BINARY_DIR}/script-data/HeadlessPainting/Pictures)
set_tests_properties(HeadlessPainting PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;XDG_PICTURES_DIR=${painting_album}")
add_test(NAME HeadlessPaintingAlbum
  COMMAND ${CMAKE_COMMAND} -DALBUM=${painting_album}/Tossip -P ${CMAKE_CURRENT_LIST_FILE})
set_tests_properties(HeadlessPaintingAlbum PROPERTIES DEPENDS HeadlessPainting FIXTURES_REQUIRED HeadlessPaintingFresh
  PASS_REGULAR_EXPRESSION "Painting in the album")

wendrix_script_test(HeadlessTapColoring painting_tapcoloring.txt PASS
  "Selected Category : TapColoring.*Screenshot saved: tapcoloring-start.png.*Screenshot saved: tapcoloring-victory.png.*Screenshot saved: tapcoloring-next.png.*Screenshot saved: tapcoloring-swiped.png.*Unsubscribed Swipe Action")
