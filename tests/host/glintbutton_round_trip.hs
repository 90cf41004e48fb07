# What the button keeps, saving writes and restoring reads back: every
# property at its extremes is saved and restored, and saved again the same. A
# value that a set keeps with a failure (of the widening) is saved as it is;
# restoring it gives the same failure and keeps the button with the value, as
# the set did.
load "${GLINTBUTTON}"
register

# The smallest style, disabled, a caption of every kind of character the file
# escapes or takes as it is, and the smallest font.
create Glintbutton.GlintStyleButton
set GlintBtnStyle -2147483648
set Enabled false
set Caption "\"&Quoted\" \\ back	tab ~ é ∑ 🙂 = # "
set Font font "" 4.9e-324 bold italic underline strikeout
save "button_low.bag"
create Glintbutton.GlintStyleButton from "button_low.bag"
expect GlintBtnStyle -2147483648
expect Enabled false
expect Caption "\"&Quoted\" \\ back	tab ~ é ∑ 🙂 = # "
expect Font font "" 4.9e-324 bold italic underline strikeout
save "button_low_again.bag"
expect file "button_low.bag" "button_low_again.bag"

# The largest style, an empty caption and fonts of any size: none needs the
# button wider.
create Glintbutton.GlintStyleButton
set GlintBtnStyle 2147483647
set Caption ""
set Font font "Tahoma" 2000000
save "button_font_2e6.bag"
create Glintbutton.GlintStyleButton from "button_font_2e6.bag"
expect GlintBtnStyle 2147483647
expect Caption ""
expect Font font "Tahoma" 2000000
set Font font "Liberation Sans" 1.7976931348623157e308 bold
save "button_high.bag"
create Glintbutton.GlintStyleButton from "button_high.bag"
expect Font font "Liberation Sans" 1.7976931348623157e308 bold
save "button_high_again.bag"
expect file "button_high.bag" "button_high_again.bag"

# A caption too wide for any surface: the set keeps it and fails the widening
# with error 7, and so does the restore, which keeps the button.
create Glintbutton.GlintStyleButton
set Font font "Tahoma" 15000
expect error 7
set Caption "WWW"
expect error 7
save "button_too_wide.bag"
create Glintbutton.GlintStyleButton from "button_too_wide.bag"
expect error 7
expect Caption "WWW"
expect Font font "Tahoma" 15000
save "button_too_wide_again.bag"
expect file "button_too_wide.bag" "button_too_wide_again.bag"
release
