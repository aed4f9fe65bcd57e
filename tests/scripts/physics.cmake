# The physics toys played through the real app, from the selection list and back.
wendrix_script_test(HeadlessPhysicsBalls physics_balls.txt
  PASS "Selected Category : PhysicsBalls.*games_clicked game_name : PhysicsBalls.*Screenshot saved: physics-balls-pile.png.*Picked at.*Screenshot saved: physics-balls-thrown.png.*Screenshot saved: physics-balls-again.png.*game_length sec_0_30 : PhysicsBalls")
wendrix_script_test(HeadlessSwarm physics_swarm.txt
  PASS "games_clicked game_name : Swarm.*Screenshot saved: swarm-bees-follow.png.*Loading asset: Swarm_Fish.*Screenshot saved: swarm-fish.png.*Loading asset: Swarm_Butterflies.*Screenshot saved: swarm-butterflies.png.*game_length sec_0_30 : Swarm"
  FAIL "Script line|screenshot failed|failed to build|has been destroyed|Exception|could not load")
wendrix_script_test(HeadlessBirds physics_birds.txt
  PASS "games_clicked game_name : Birds.*Generate Bird.*Generate Bird.*Generate Bird.*Generate Bird.*Generate Bird.*Generate Bird.*Screenshot saved: birds-flying.png.*Screenshot saved: birds-again.png.*game_length sec_0_30 : Birds")
wendrix_script_test(HeadlessRocket physics_rocket.txt
  PASS "games_clicked game_name : Rocket.*Screenshot saved: rocket-flying.png.*Screenshot saved: rocket-bursts.png.*game_length sec_0_30 : Rocket")
