# Restoring Glintbutton from bag files, good and bad.
load "${GLINTBUTTON}"
register

# Missing entries take their defaults; the font is the container's own.
create Glintbutton.GlintStyleButton from "${SCRIPT_DIR}/bags/caption_only.bag"
expect Caption "Only a caption"
expect GlintBtnStyle 0
expect Enabled true
expect Font font "MS Sans Serif" 8.25
expect events
end
release

# A full bag, with values stored at other widths than the button's own.
create Glintbutton.GlintStyleButton from "${SCRIPT_DIR}/bags/disabled_silver.bag"
expect Caption "&Cancel"
expect GlintBtnStyle 1
expect Enabled false
expect Font font "Liberation Sans" 10 bold
release

# A bag saved by an editor that starts UTF-8 files with a byte order mark:
# the first entry is read like the others.
create Glintbutton.GlintStyleButton from "${SCRIPT_DIR}/bags/byte_order_mark.bag"
expect GlintBtnStyle 1
expect Caption "Saved with a byte order mark"
release

# Failures: a missing file, a folder, a file that is no bag, a value that does not convert.
create Glintbutton.GlintStyleButton from "no-such.bag"
expect error 53
create Glintbutton.GlintStyleButton from "${SCRIPT_DIR}"
expect error 53
create Glintbutton.GlintStyleButton from "${SCRIPT_DIR}/bags/not_a_bag.bag"
expect error 321
create Glintbutton.GlintStyleButton from "${SCRIPT_DIR}/bags/bad_style.bag"
expect error 13
create Glintbutton.GlintStyleButton from "${SCRIPT_DIR}/bags/font_is_text.bag"
expect error 424

# The container still works after those failures.
create Glintbutton.GlintStyleButton
expect Caption "GlintButton"
release
