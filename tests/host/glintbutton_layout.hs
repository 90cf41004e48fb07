# Glintbutton lays out its nine pieces and its caption whenever its size
# changes, keeps at least 225 x 225 twips and widens for a caption that does
# not fit. The caption font is Tahoma 8.25 pt: a 13-pixel (195-twip) cell.
load "${GLINTBUTTON}"
register
create Glintbutton.GlintStyleButton

# The design size: the corners 45 twips square, the side edges 30 wide, the top
# and bottom edges 45 high; the caption across the centre, halfway down.
size 1305 360
expect layout
  GlintStyleButton 1305 x 360
  LTC Image 0 0 45 45 NORMALLTCN
  TopIMage Image 45 0 1215 45 NORMALTOPN
  TRC Image 1260 0 45 45 NORMALRTCN
  LeftImage Image 0 45 30 270 NORMALLEFTN
  CenterImage Image 30 45 1245 270 NORMALCENTERN
  RightImage Image 1275 45 30 270 NORMALRIGHTN
  BLC Image 0 315 45 45 NORMALLBCN
  BottomImage Image 45 315 1215 45 NORMALBUTTOMN
  BRC Image 1260 315 45 45 NORMALRBCN
  Label1 Label 30 82.5 1245 195 "GlintButton"
end
# The caption's text, black, centred on the centre piece: its "l" in column 24.
expect pixel 24 12 0 0 0

# Too small: 225 twips each way at the least; exactly 225 counts as too small
# and stays 225. The caption then lies above the top: (225 - 195) / 2.
size 100 100
expect layout
  GlintStyleButton 225 x 225
  LTC Image 0 0 45 45 NORMALLTCN
  TopIMage Image 45 0 135 45 NORMALTOPN
  TRC Image 180 0 45 45 NORMALRTCN
  LeftImage Image 0 45 30 135 NORMALLEFTN
  CenterImage Image 30 45 165 135 NORMALCENTERN
  RightImage Image 195 45 30 135 NORMALRIGHTN
  BLC Image 0 180 45 45 NORMALLBCN
  BottomImage Image 45 180 135 45 NORMALBUTTOMN
  BRC Image 180 180 45 45 NORMALRBCN
  Label1 Label 30 15 165 195 "GlintButton"
end
expect pixel 0 0 255 255 255
expect pixel 14 14 255 255 255
size 225 225
size 225 600
size 600 225
size 226 226
size 0 0
size 0.5 3000
expect layout
  GlintStyleButton 225 x 3000
  LTC Image 0 0 45 45 NORMALLTCN
  TopIMage Image 45 0 135 45 NORMALTOPN
  TRC Image 180 0 45 45 NORMALRTCN
  LeftImage Image 0 45 30 2910 NORMALLEFTN
  CenterImage Image 30 45 165 2910 NORMALCENTERN
  RightImage Image 195 45 30 2910 NORMALRIGHTN
  BLC Image 0 2955 45 45 NORMALLBCN
  BottomImage Image 45 2955 135 45 NORMALBUTTOMN
  BRC Image 180 2955 45 45 NORMALRBCN
  Label1 Label 30 1402.5 165 195 "GlintButton"
end
size 226 226
expect layout
  GlintStyleButton 226 x 226
  LTC Image 0 0 45 45 NORMALLTCN
  TopIMage Image 45 0 136 45 NORMALTOPN
  TRC Image 181 0 45 45 NORMALRTCN
  LeftImage Image 0 45 30 136 NORMALLEFTN
  CenterImage Image 30 45 166 136 NORMALCENTERN
  RightImage Image 196 45 30 136 NORMALRIGHTN
  BLC Image 0 181 45 45 NORMALLBCN
  BottomImage Image 45 181 136 45 NORMALBUTTOMN
  BRC Image 181 181 45 45 NORMALRBCN
  Label1 Label 30 15.5 166 195 "GlintButton"
end

# A large button: the corners keep their size, the edges and the centre stretch.
size 4000 1200
expect layout
  GlintStyleButton 4000 x 1200
  LTC Image 0 0 45 45 NORMALLTCN
  TopIMage Image 45 0 3910 45 NORMALTOPN
  TRC Image 3955 0 45 45 NORMALRTCN
  LeftImage Image 0 45 30 1110 NORMALLEFTN
  CenterImage Image 30 45 3940 1110 NORMALCENTERN
  RightImage Image 3970 45 30 1110 NORMALRIGHTN
  BLC Image 0 1155 45 45 NORMALLBCN
  BottomImage Image 45 1155 3910 45 NORMALBUTTOMN
  BRC Image 3955 1155 45 45 NORMALRBCN
  Label1 Label 30 502.5 3940 195 "GlintButton"
end
expect pixel 266 0 255 255 255
expect pixel 0 79 255 255 255
expect pixel 266 79 255 255 255
expect pixel 266 40 0 60 116
expect pixel 150 79 0 60 116
release

# ---- The caption widens the button when the centre and the side edges are
# narrower than its text, never narrows it. At the design width, a text of
# 1245 twips fits exactly (30 + 1245 + 30 = 1305); one of 1260 widens the
# button to 60 x 3.5 + 1260 = 1470, laid out at once.
create Glintbutton.GlintStyleButton
size 1305 360
set Caption "Print the file here"
expect layout
  GlintStyleButton 1305 x 360
  LTC Image 0 0 45 45 NORMALLTCN
  TopIMage Image 45 0 1215 45 NORMALTOPN
  TRC Image 1260 0 45 45 NORMALRTCN
  LeftImage Image 0 45 30 270 NORMALLEFTN
  CenterImage Image 30 45 1245 270 NORMALCENTERN
  RightImage Image 1275 45 30 270 NORMALRIGHTN
  BLC Image 0 315 45 45 NORMALLBCN
  BottomImage Image 45 315 1215 45 NORMALBUTTOMN
  BRC Image 1260 315 45 45 NORMALRBCN
  Label1 Label 30 82.5 1245 195 "Print the file here"
end
set Caption "Print this file here"
expect layout
  GlintStyleButton 1470 x 360
  LTC Image 0 0 45 45 NORMALLTCN
  TopIMage Image 45 0 1380 45 NORMALTOPN
  TRC Image 1425 0 45 45 NORMALRTCN
  LeftImage Image 0 45 30 270 NORMALLEFTN
  CenterImage Image 30 45 1410 270 NORMALCENTERN
  RightImage Image 1440 45 30 270 NORMALRIGHTN
  BLC Image 0 315 45 45 NORMALLBCN
  BottomImage Image 45 315 1380 45 NORMALBUTTOMN
  BRC Image 1425 315 45 45 NORMALRBCN
  Label1 Label 30 82.5 1410 195 "Print this file here"
end
# A shorter caption: no width change and no layout; the label keeps its left
# and takes its text's size.
set Caption "&OK"
expect layout
  GlintStyleButton 1470 x 360
  LTC Image 0 0 45 45 NORMALLTCN
  TopIMage Image 45 0 1380 45 NORMALTOPN
  TRC Image 1425 0 45 45 NORMALRTCN
  LeftImage Image 0 45 30 270 NORMALLEFTN
  CenterImage Image 30 45 1410 270 NORMALCENTERN
  RightImage Image 1440 45 30 270 NORMALRIGHTN
  BLC Image 0 315 45 45 NORMALLBCN
  BottomImage Image 45 315 1380 45 NORMALBUTTOMN
  BRC Image 1425 315 45 45 NORMALRBCN
  Label1 Label 30 82.5 210 195 "&OK"
end
expect events
  changed Caption
  changed Caption
  changed Caption
end

# A bigger font: the label takes its size and the layout runs again; the
# height stays, so the caption reaches above and below the button.
set Font font "Tahoma" 24
expect layout
  GlintStyleButton 1470 x 360
  LTC Image 0 0 45 45 NORMALLTCN
  TopIMage Image 45 0 1380 45 NORMALTOPN
  TRC Image 1425 0 45 45 NORMALRTCN
  LeftImage Image 0 45 30 270 NORMALLEFTN
  CenterImage Image 30 45 1410 270 NORMALCENTERN
  RightImage Image 1440 45 30 270 NORMALRIGHTN
  BLC Image 0 315 45 45 NORMALLBCN
  BottomImage Image 45 315 1380 45 NORMALBUTTOMN
  BRC Image 1425 315 45 45 NORMALRBCN
  Label1 Label 30 -112.5 1410 585 "&OK"
end
# ... and a caption too wide in that font widens the button.
# (3990 = 60 x 3.5 + the text's 3780 twips.)
set Caption "Print the file here"
set Font font "Tahoma" 24
expect layout
  GlintStyleButton 3990 x 360
  LTC Image 0 0 45 45 NORMALLTCN
  TopIMage Image 45 0 3900 45 NORMALTOPN
  TRC Image 3945 0 45 45 NORMALRTCN
  LeftImage Image 0 45 30 270 NORMALLEFTN
  CenterImage Image 30 45 3930 270 NORMALCENTERN
  RightImage Image 3960 45 30 270 NORMALRIGHTN
  BLC Image 0 315 45 45 NORMALLBCN
  BottomImage Image 45 315 3900 45 NORMALBUTTOMN
  BRC Image 3945 315 45 45 NORMALRBCN
  Label1 Label 30 -112.5 3930 585 "Print the file here"
end
release

# ---- Restored from a bag: laid out at the end of the restore, before the
# host sizes it (the caption in the host's font, 12 pixels high).
create Glintbutton.GlintStyleButton from "${SCRIPT_DIR}/bags/caption_only.bag"
expect layout
  GlintStyleButton 1305 x 360
  LTC Image 0 0 45 45 NORMALLTCN
  TopIMage Image 45 0 1215 45 NORMALTOPN
  TRC Image 1260 0 45 45 NORMALRTCN
  LeftImage Image 0 45 30 270 NORMALLEFTN
  CenterImage Image 30 45 1245 270 NORMALCENTERN
  RightImage Image 1275 45 30 270 NORMALRIGHTN
  BLC Image 0 315 45 45 NORMALLBCN
  BottomImage Image 45 315 1215 45 NORMALBUTTOMN
  BRC Image 1260 315 45 45 NORMALRBCN
  Label1 Label 30 90 1245 180 "Only a caption"
end
release
