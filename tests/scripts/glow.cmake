# The glow games' headless scripts: each entry of the list opens the glow hub on its tab.
wendrix_script_test(HeadlessGlowDrawing glow.txt
  PASS "Selected Category : GlowDrawing.*Trail object is getting created.*Screenshot saved: glow-drawing.png.*Undo method got called.*redo method is got called.*Screenshot saved: glow-after-undo.png.*Loading asset: GlowPrefabs/MirrorColoring.prefab.*Screenshot saved: glow-mirror.png.*Loading asset: GlowPrefabs/MandalaArt.prefab.*Screenshot saved: glow-mandala.png.*Screenshot saved: glow-mandala-cleared.png.*game_length.*GlowDrawing"
  FAIL "Error: Script line|could not load")
wendrix_script_test(HeadlessMirrorDrawing glow_mirror.txt
  PASS "Selected Category : MirrorDrawing.*Trail object is getting created.*Screenshot saved: mirror-butterfly.png.*game_length.*MirrorDrawing"
  FAIL "Error: Script line")
wendrix_script_test(HeadlessMandala glow_mandala.txt
  PASS "Selected Category : Mandala.*Trail object is getting created.*Screenshot saved: mandala-flower.png.*game_length.*Mandala"
  FAIL "Error: Script line")
