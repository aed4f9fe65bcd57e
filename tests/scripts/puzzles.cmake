# The puzzle games through the real app: a whole dot picture joined in one stroke, and a
# piece puzzle solved after one wrong drop.
wendrix_script_test(HeadlessJoinTheDots puzzles_dots.txt
  PASS "Selected Category : JoinTheDots.*Loading asset: JoinTheDotsPrefabs/1.prefab.*Screenshot saved: dots-flown-in.png.*Show line is getting called .*Screenshot saved: dots-half-joined.png.*Screenshot saved: dots-finished.png.*Loading asset: JoinTheDotsPrefabs/2.prefab.*changing the objects .*Loading asset: JoinTheDotsPrefabs/3.prefab.*changing the objects .*Loading asset: JoinTheDotsPrefabs/2.prefab.*Screenshot saved: dots-after-arrows.png")
wendrix_script_test(HeadlessPiecePuzzle puzzles_puzzle.txt
  PASS "Selected Category : Puzzle.*Loading asset: /PiecePuzzle_0.prefab.*Screenshot saved: puzzle-wrong-drop.png.*Screenshot saved: puzzle-finished.png.*Loading asset: /PiecePuzzle_1.prefab.*Screenshot saved: puzzle-thumbnails.png.*Loading asset: /PiecePuzzle_7.prefab.*Screenshot saved: puzzle-picked.png")
