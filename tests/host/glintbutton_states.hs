# Glintbutton's skins follow the mouse, the focus and the keys. At the design
# size (87 x 24 pixels) row 2 of the render is the top edge's inner row and
# row 22 the bottom edge's outer row; column 2 of row 3 is the centre's left
# column. Their colours tell the state:
#   GlintDefault  normal  255 255 255 | 214 208 197 | 252 252 251
#                 over    253 216 137 | 229 151   0 | 254 223 154
#                 focus   188 212 246 | 105 130 238 | 186 211 245
#                 down    220 216 207 | 242 241 238 | 229 228 221
#   plain styles  normal  255 255 255 | 198 197 215 | 253 253 253
#                 over    253 216 137 | 229 151   0 | 254 223 154
#                 focus   188 212 246 | 105 130 238 | 255 255 255
#                 down    172 171 189 | 255 255 255 | 179 178 197
load "${GLINTBUTTON}"
register
create Glintbutton.GlintStyleButton
size 1305 360

# Every skin: the corner's outermost pixel is white, the edges' outer line dark blue.
expect pixel 0 0 255 255 255
expect pixel 1 0 0 60 116
expect pixel 40 23 0 60 116
expect pixel 0 10 0 60 116
expect pixel 86 10 0 60 116
expect pixel 86 23 255 255 255
expect pixel 40 2 255 255 255
expect pixel 40 22 214 208 197
expect pixel 2 3 252 252 251

# ---- The typical click on an unfocused button. The pointer enters over the
# caption: the move comes in the label's own coordinates.
mousemove 0 0 600 180
expect pixel 40 2 253 216 137
expect pixel 40 22 229 151 0
expect pixel 2 3 254 223 154
expect pixel 40 3 252 252 251
# The host gives the focus before it reports the press; then the release and
# the host's click notice (the button has none of its own).
click 600 180
expect pixel 40 2 188 212 246
expect pixel 40 22 105 130 238
expect pixel 2 3 186 211 245
expect events
  MouseMove 0 0 570 97.5
  MouseMove 0 0 -1 -1
  MouseDown 1 0 600 180
  Click
end
# The next move inside shows the mouse over it again, leaving shows the focus.
mousemove 0 0 600 180
expect pixel 40 2 253 216 137
mousemove 0 0 -15 180
expect pixel 40 2 188 212 246
# After the first click every move inside is an entering move.
mousemove 0 0 1290 20
mousemove 0 0 1290 20
expect pixel 40 2 253 216 137
expect events
  MouseMove 0 0 570 97.5
  MouseMove 0 0 -15 180
  MouseMove 0 0 30 20
  MouseMove 0 0 30 20
end

# ---- Pressed while the mouse is down: the pressed skin; moved out with the
# button down: the focus skin; released out there: a click all the same.
mousedown 1 0 600 180
expect pixel 40 2 220 216 207
expect pixel 40 22 242 241 238
expect pixel 2 3 229 228 221
mousemove 1 0 -15 180
expect pixel 40 2 188 212 246
mouseup 1 0 -15 180
expect pixel 40 2 188 212 246
expect events
  MouseDown 1 0 600 180
  MouseMove 1 0 -15 180
  Click
end
# Back in with the button down, focused: pressed again.
mousemove 1 0 600 180
expect pixel 40 2 220 216 207
mouseup 1 0 600 180
expect events
  MouseMove 1 0 570 97.5
  Click
end

# ---- The right button: its press is reported and changes no skin; its release does nothing.
mousemove 0 0 -15 180
mousedown 2 0 600 180
mouseup 2 0 600 180
expect pixel 40 2 188 212 246
expect events
  MouseMove 0 0 -15 180
  MouseDown 2 0 600 180
end

# ---- The space bar presses; held, it presses again at each repeat; released,
# it clicks and leaves, then reports the key.
keydown 32 0
keydown 32 0
expect pixel 40 2 220 216 207
keyup 32 0
expect pixel 40 2 188 212 246
expect events
  MouseDown 1 0 1 1
  KeyDown 32 0
  MouseDown 1 0 1 1
  KeyDown 32 0
  Click
  MouseMove 0 0 -1 -1
  KeyUp 32 0
end

# ---- Ctrl+U clicks; Enter and every other key or character do nothing but
# report their release.
keypress 21
keydown 13 0
keypress 13
keyup 13 0
keypress 32
keydown 65 1
keyup 65 1
expect events
  Click
  KeyUp 13 0
  KeyUp 65 1
end

# ---- Alt with the access key: the host's notice clicks, and the key's release
# with Alt alone clicks again. The key is compared as a character: F1 (112)
# is "p". With Shift as well, without Alt, or with a code that is no
# character, the release only reports the key.
set Caption "&Print"
alt P
keyup 80 4
keyup 112 4
keyup 80 5
keyup 80 0
keyup 1000 4
expect events
  changed Caption
  Click
  Click
  KeyUp 80 4
  Click
  KeyUp 112 4
  KeyUp 80 5
  KeyUp 80 0
  KeyUp 1000 4
end
set Caption "Print"
keyup 80 4
expect events
  changed Caption
  KeyUp 80 4
end

# ---- The focus lost: the normal skin. A style or enabled change shows the
# normal skin of the style, whatever the state.
blur
expect pixel 40 2 255 255 255
focus
set GlintBtnStyle 1
expect pixel 40 2 255 255 255
expect pixel 40 22 198 197 215
expect pixel 2 3 253 253 253
expect events
  MouseMove 0 0 -1 -1
  changed GlintBtnStyle
end

# The plain style's states.
mousemove 0 0 600 180
expect pixel 40 2 253 216 137
expect pixel 40 22 229 151 0
expect pixel 2 3 254 223 154
expect pixel 40 3 253 253 253
mousemove 0 0 -15 180
expect pixel 40 2 188 212 246
expect pixel 40 22 105 130 238
expect pixel 2 3 255 255 255
mousedown 1 0 600 180
expect pixel 40 2 172 171 189
expect pixel 40 22 255 255 255
expect pixel 2 3 179 178 197
set Enabled false
expect pixel 40 2 255 255 255
expect pixel 40 22 198 197 215
release

# ---- An unfocused button entered with the left button down: it takes note
# of the entry and shows nothing; the next moves inside are no entries.
create Glintbutton.GlintStyleButton
size 1305 360
mousemove 1 0 600 180
expect pixel 40 2 255 255 255
mousemove 0 0 600 180
expect pixel 40 2 255 255 255
mousemove 0 0 -15 180
mousemove 0 0 600 180
expect pixel 40 2 253 216 137

# ---- X = W and Y = H lie inside; a hair beyond, outside.
mousemove 0 0 -15 180
mousemove 0 0 1305 360
expect pixel 40 2 253 216 137
mousemove 0 0 1305.5 360
expect pixel 40 2 255 255 255
mousemove 0 0 1305 360.5
mousemove 0 0 0 0
expect pixel 40 2 253 216 137
expect events
  MouseMove 1 0 570 97.5
  MouseMove 0 0 570 97.5
  MouseMove 0 0 -15 180
  MouseMove 0 0 570 97.5
  MouseMove 0 0 -15 180
  MouseMove 0 0 1305 360
  MouseMove 0 0 1305.5 360
  MouseMove 0 0 1305 360.5
  MouseMove 0 0 0 0
end
release
