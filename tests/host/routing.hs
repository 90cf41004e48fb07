# What the container sends a control, step by step: Probe raises an event for
# every notification it gets, with the arguments it got.
load "${PROBE}"
register
create {0B0E0001-1111-4222-8333-000000000001}
size 300 150
expect events
  Resize
end

# A click gives the focus first (once), then presses and releases.
click 15 30
click 15 30
expect events
  GotFocus
  MouseDown 1 0 15 30
  MouseUp 1 0 15 30
  Click
  MouseDown 1 0 15 30
  MouseUp 1 0 15 30
  Click
end
dblclick 0 0
expect events
  MouseDown 1 0 0 0
  MouseUp 1 0 0 0
  Click
  DblClick
  MouseUp 1 0 0 0
end

# The focus moves only when it is elsewhere.
blur
blur
focus
focus
expect events
  LostFocus
  GotFocus
end

# Mouse and key steps pass their arguments unchanged, positions outside too.
mousedown 2 3 -1.5 450
mousemove 0 1 7.25 -15
mouseup 2 3 -1.5 450
keydown 32 2
keypress 21
keyup 32 2
expect events
  MouseDown 2 3 -1.5 450
  MouseMove 0 1 7.25 -15
  MouseUp 2 3 -1.5 450
  KeyDown 32 2
  KeyPress 21
  KeyUp 32 2
end

# Alt: the access-key notification only for one of the control's access keys
# (letters in either case, digits, the space bar), with the key's character.
set Keys "p7 "
alt P
alt 7
alt 32
alt Q
alt 112
alt 80
expect events
  changed Keys
  AccessKeyPress 112
  AccessKeyPress 55
  AccessKeyPress 32
  AccessKeyPress 112
end
expect Keys "p7 "
get Keys
render "probe.png"
layout
release
