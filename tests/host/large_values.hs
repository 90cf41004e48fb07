# Values far beyond any real use: each is drawn, or refused with a clear
# error, and the container goes on.
load "${GLINTBUTTON}"
register
create Glintbutton.GlintStyleButton
size 1500 450

# A font of any size draws. FreeType renders no glyph of 20 000 pixels or
# more whole (15 000 points at 96 dots per inch): the part over the button is
# drawn; sizes beyond FreeType's largest draw at that largest. A caption too
# wide for any surface cannot widen the button: the font is taken, the
# widening fails with error 7, and the button draws at its size.
set Caption "&Big"
set Font font "Tahoma" 15000
render "15000.png"
set Font font "Liberation Sans" 1000000 bold italic underline
expect error 7
render "million.png"
set Font font "Tahoma" 1e300
expect error 7
render "1e300.png"
set Font font "Tahoma" 0.001
render "tiny.png"
set Font font "Tahoma" 8.25
set Caption "GlintButton"
# (a caption that widened the button never narrows it: size it again)
size 1500 450
render "before.png"

# A size the surface cannot hold (over 32768 pixels a side, or 2^26 pixels in
# all) is refused, and the button keeps its size.
size 1e30 1e30
expect error 7
size 3e6 3e6
expect error 7
size 491535 15
expect error 7
size 15 491535
expect error 7
size 150000 150000
expect error 7
render "after.png"
expect file "before.png" "after.png"
# The widest surface that is held.
size 491505 15
release
