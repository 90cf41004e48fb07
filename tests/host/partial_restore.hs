# A restore that fails midway keeps the control as far as it read, names the
# key it stopped at, and is never saved over the file it came from: that would
# lose the keys it did not read. Another file takes it. (The bags are fresh
# copies of those in bags/, made in the test's folder.)
load "${ORVEK3DFRAME}"
register
create Orvek3Dframe.cOrvek3Dframe from "width_is_text_midway.bag"
expect error 13
save "width_is_text_midway.bag"
expect error 75
expect file "${SCRIPT_DIR}/bags/frame/width_is_text_midway.bag" "width_is_text_midway.bag"
save "frame_elsewhere.bag"
create Orvek3Dframe.cOrvek3Dframe from "frame_elsewhere.bag"
expect shpThickness 0
release

load "${GLINTBUTTON}"
register
create Glintbutton.GlintStyleButton from "style_is_text_after_caption.bag"
expect error 13
expect Caption "GlintButton"
save "style_is_text_after_caption.bag"
expect error 75
expect file "${SCRIPT_DIR}/bags/style_is_text_after_caption.bag" "style_is_text_after_caption.bag"
# Sets change nothing to that: the file keeps what the control did not read.
set Caption "Quarterly report - do not lose"
save "style_is_text_after_caption.bag"
expect error 75
expect file "${SCRIPT_DIR}/bags/style_is_text_after_caption.bag" "style_is_text_after_caption.bag"
save "button_elsewhere.bag"
release

# A restore that did not fail saves over its file as ever.
create Glintbutton.GlintStyleButton from "button_elsewhere.bag"
save "button_elsewhere.bag"
release
