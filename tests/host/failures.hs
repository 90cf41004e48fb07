# The container's own failures come back with their numbers, and it goes on.
load "${SCRIPT_DIR}/bags/caption_only.bag"
expect error 48
load "no-such-library.so"
expect error 53
load "${PROBE}"
register
create Probe.NoSuchClass
expect error 429
create {00000000-0000-0000-0000-000000000001}
expect error 429
create Probe.Hollow
expect error 429
create Probe.Probe
set NoSuchProperty 1
expect error 438
get NoSuchProperty
expect error 438
save "no-such-folder/probe.bag"
expect error 75
render "no-such-folder/probe.png"
expect error 75
expect file "no-such-file" "no-such-file"
expect error 53
# A failure that is no run-time error is expected by its whole code; one
# that carries a run-time error, by either.
size -15 -15
expect error 0x80070057
size -15 15
expect error 2147942487
set NoSuchProperty 1
expect error 0x800A01B6
release
