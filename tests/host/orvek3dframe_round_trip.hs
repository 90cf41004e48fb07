# What the frame keeps, saving writes and restoring reads back: every property
# at its extremes is saved and restored, and saved again the same. A value
# that a set keeps with a failure (of the drawing) is saved as it is;
# restoring it gives the same failure and keeps the frame with the value, as
# the set did.
load "${ORVEK3DFRAME}"
register

# The frame's four properties at their ends that draw.
create Orvek3Dframe.cOrvek3Dframe
set shpBorderColor 0xFFFFFFFF
set shpThickness -2147483648
save "frame_low.bag"
create Orvek3Dframe.cOrvek3Dframe from "frame_low.bag"
expect shpBorderColor 0xFFFFFFFF
expect shpThickness -2147483648
save "frame_low_again.bag"
expect file "frame_low.bag" "frame_low_again.bag"
create Orvek3Dframe.cOrvek3Dframe
set shpBorderColor 0x7FFFFFFF
set shpThickness 2147483647
set shpBorderWidth 2147483647
save "frame_high.bag"
create Orvek3Dframe.cOrvek3Dframe from "frame_high.bag"
expect shpBorderColor 0x7FFFFFFF
expect shpThickness 2147483647
expect shpBorderWidth 2147483647
save "frame_high_again.bag"
expect file "frame_high.bag" "frame_high_again.bag"

# The shape, and the values that only a bag gives (no let clamps them), at
# their ends: a shape code past 8 draws nothing, so nothing fails.
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/extremes.bag"
expect shpBorderWidth -2147483648
expect shpBorderColor 0x80000000
expect shpThickness 0
expect shpContrast -2147483648
save "frame_extremes_again.bag"
expect file "${SCRIPT_DIR}/bags/frame/extremes.bag" "frame_extremes_again.bag"

# A contrast at either end of the 32-bit range: the set keeps it and fails
# the drawing with error 6, and so does the restore, which keeps the frame.
create Orvek3Dframe.cOrvek3Dframe
set shpContrast 2147483647
expect error 6
save "frame_contrast_max.bag"
create Orvek3Dframe.cOrvek3Dframe from "frame_contrast_max.bag"
expect error 6
expect shpContrast 2147483647
save "frame_contrast_max_again.bag"
expect file "frame_contrast_max.bag" "frame_contrast_max_again.bag"
create Orvek3Dframe.cOrvek3Dframe
set shpContrast -2147483648
expect error 6
save "frame_contrast_min.bag"
create Orvek3Dframe.cOrvek3Dframe from "frame_contrast_min.bag"
expect error 6
expect shpContrast -2147483648
save "frame_contrast_min_again.bag"
expect file "frame_contrast_min.bag" "frame_contrast_min_again.bag"
release
