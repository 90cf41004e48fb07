# The host's first sizing of a new instance runs its layout even when the size
# stays; later sizings only when the size changes. A disabled control receives
# no focus, mouse or key input.
load "${PROBE}"
register
create Probe.Probe
size 150 150
size 150 150
expect events
  Resize
end
size 160 150
expect events
  Resize
end

set Keys "g"
set Enabled false
focus
click 15 15
dblclick 15 15
mousemove 0 0 15 15
keydown 32 0
keypress 21
keyup 32 0
alt G
expect events
  changed Keys
  changed Enabled
end

set Enabled true
click 15 15
alt G
expect events
  changed Enabled
  GotFocus
  MouseDown 1 0 15 15
  MouseUp 1 0 15 15
  Click
  AccessKeyPress 103
end
release
