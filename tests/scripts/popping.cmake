# The popping games end to end: the jelly stream, the balloons-and-bubbles hub through every
# tab (and its Bubbles entry), and the pop-it toys pressed until they turn over.
wendrix_script_test(HeadlessJellyPopping popping_jelly.txt
  PASS "Selected Category : JellyPopping.*JellySparkle.*Screenshot saved: jelly-first-pop.png.*Screenshot saved: jelly-popping.png.*Screenshot saved: jelly-later.png")
wendrix_script_test(HeadlessPoppingHub popping_hub.txt
  PASS "Selected Category : Balloons.*Loading asset: /BalloonAnimals.prefab.*Audio clip running.*Loading asset: /BubbleFruits.prefab.*Screenshot saved: hub-fruit-bubbles.png.*Loading asset: /BalloonNumbers.prefab.*Audio clip running.*Loading asset: /BubbleVehicles.prefab.*Screenshot saved: hub-vehicles.png.*game_length")
wendrix_script_test(HeadlessPoppingBubbles popping_bubbles.txt
  PASS "Selected Category : Bubbles.*Loading asset: /BubbleFruits.prefab.*Screenshot saved: bubbles-tile.png.*Loading asset: /BalloonAnimals.prefab.*Loading asset: /BubbleFruits.prefab.*Screenshot saved: bubbles-again.png")
wendrix_script_test(HeadlessPopIt popping_popit.txt
  PASS "Selected Category : PopIt.*Screenshot saved: popit-pressing.png.*rotate off set is 180.*Screenshot saved: popit-turned.png.*Screenshot saved: popit-heart.png.*Screenshot saved: popit-circle.png.*Screenshot saved: popit-square-again.png.*game_length")
