# Saved by an editor that starts UTF-8 files with a byte order mark and
# ends lines with CR LF: read as any other script.
load "${PROBE}"
register
create Probe.Probe
release
