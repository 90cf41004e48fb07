# Orvek3Dframe through its exports: register, place a frame, change its
# properties, save and restore it, click it, release it.
load "${ORVEK3DFRAME}"
register

# A newly placed frame: its defaults, no notice, nothing drawn until sized.
create Orvek3Dframe.cOrvek3Dframe
expect shpBorderWidth 3
expect shpBorderColor 0xFF8080
expect shpThickness 1
expect shpContrast 32
size 4800 3600
render "new.png"
expect events
end

# The lets: the width is at least 3, a thickness of 0 is 1, the rest as given.
set shpBorderWidth 2
expect shpBorderWidth 3
set shpBorderWidth -5
expect shpBorderWidth 3
set shpBorderWidth 100
expect shpBorderWidth 100
set shpThickness 0
expect shpThickness 1
set shpThickness -4
expect shpThickness -4
set shpContrast 1000
expect shpContrast 1000
set shpBorderColor 0x80000010
expect shpBorderColor 0x80000010
expect events
  changed shpBorderWidth
  changed shpBorderWidth
  changed shpBorderWidth
  changed shpThickness
  changed shpThickness
  changed shpContrast
  changed shpBorderColor
end
set shpBorderWidth "wide"
expect error 13
set shpShape 3
expect error 438
expect bag
  shpBorderWidth = Long 100
  shpBorderColor = Long -2147483632
  shpShape = Long 0
  shpThickness = Long -4
  shpContrast = Long 1000
end
save "changed.bag"

# Click and double click raise their events, with no parameters.
click 150 150
dblclick 150 150
expect events
  Click
  Click
  DblClick
end
release

# A saved frame comes back as it was saved.
create Orvek3Dframe.cOrvek3Dframe from "changed.bag"
expect shpBorderWidth 100
expect shpThickness -4
save "again.bag"
expect file "changed.bag" "again.bag"
release

# Bag values are taken unclamped and saved back as they are.
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/unclamped.bag"
expect shpBorderWidth 1
expect shpThickness 0
expect shpContrast 1000
expect shpBorderColor 0xFF8080
expect bag
  shpBorderWidth = Long 1
  shpBorderColor = Long 16744576
  shpShape = Long 0
  shpThickness = Long 0
  shpContrast = Long 1000
end
release

# A system colour and a fractional width from the bag; the width rounds to even.
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/system_colour_star.bag"
expect shpBorderWidth 4
expect shpBorderColor 0x80000010
size 1500 1500
render "star.png"
release

# Shape codes outside 0..8 draw nothing and are saved back unchanged.
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/shape_9.bag"
size 1500 900
set shpBorderWidth 5
expect bag
  shpBorderWidth = Long 5
  shpBorderColor = Long 16744576
  shpShape = Long 9
  shpThickness = Long 1
  shpContrast = Long 32
end
release
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/shape_minus1.bag"
size 1500 900
release

# Failures: a value that does not convert, a width whose ellipse corner leaves
# the 32-bit range; the container goes on.
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/width_is_text.bag"
expect error 13
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/extreme_width.bag"
expect error 6

# Widths the bag can hold that no pen can draw, or only far off the control: the star's
# pen is refused and draws nothing, the ellipse's pen paints what reaches the control.
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/wide_pen.bag"
expect shpBorderWidth 32767
size 4800 3600
release
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/extreme_width_star.bag"
expect shpBorderWidth -2147483648
size 4800 3600
release
create Orvek3Dframe.cOrvek3Dframe
release
