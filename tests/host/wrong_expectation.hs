# A wrong expectation: the run must fail and name this line.
load "${GLINTBUTTON}"
register
create Glintbutton.GlintStyleButton
set Caption "OK"
# the caption is "OK", not "Cancel"
expect Caption "Cancel"
