# Glintbutton through its exports: register, place a button, change its
# properties, watch the events and notices, save and restore it, release it.
load "${GLINTBUTTON}"
unregister
create Glintbutton.GlintStyleButton
expect error 429
register

# A newly placed button: its design values, and no event while it is created.
create Glintbutton.GlintStyleButton
size 1305 360
expect Caption "GlintButton"
expect Font font "Tahoma" 8.25
expect Enabled true
expect GlintBtnStyle 0
expect events
end

# Each property change reports its notice.
set Caption "&Print"
set GlintBtnStyle 1
set Enabled false
set Font font "Tahoma" 12 bold italic
expect events
  changed Caption
  changed GlintBtnStyle
  changed Enabled
  changed Font
end
expect Caption "&Print"
expect GlintBtnStyle 1
expect Enabled false
expect Font font "Tahoma" 12 bold italic

# Any style value is taken and given back.
set GlintBtnStyle 7
expect GlintBtnStyle 7
set Enabled true
expect Enabled true
expect events
  changed GlintBtnStyle
  changed Enabled
end

# Values that do not convert fail before the property changes: no notice.
set GlintBtnStyle "seven"
expect error 13
set GlintBtnStyle 4294967296
expect error 6
set Enabled "maybe"
expect error 13
set Font "Tahoma"
expect error 424
set Colour 5
expect error 438
expect GlintBtnStyle 7
expect events
end

# Alt with the access key clicks; other keys do not.
alt P
alt q
alt 112
expect events
  Click
end
set Caption "&&x&y"
alt X
alt Y
expect events
  changed Caption
  Click
end

# Save, release, and restore from the saved bag: the same values, no notice.
set Caption "&Print"
expect bag
  Enabled = Boolean True
  Font = Font "Tahoma" 12 700 0 1 0 0
  Caption = Text "&Print"
  GlintBtnStyle = Long 7
end
save "saved.bag"
release
expect events
  changed Caption
end
create Glintbutton.GlintStyleButton from "saved.bag"
expect events
end
expect Caption "&Print"
expect GlintBtnStyle 7
expect Font font "Tahoma" 12 bold italic
save "again.bag"
expect file "saved.bag" "again.bag"
alt p
expect events
  Click
end
release

# By class id as well as by ProgID.
create {5B1E2C41-7A3D-4E21-9C6F-0D8A1B2C3D01}
expect Caption "GlintButton"
release
unregister
