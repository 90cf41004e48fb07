# Each of the nine shapes restored from a bag, sized and rendered with its
# transparency (the pictures: build/tests/host/orvek3dframe_shapes/).
load "${ORVEK3DFRAME}"
register
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/shape_0.bag"
size 2400 1800
render "shape_0.png"
release
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/shape_1.bag"
size 2400 1800
render "shape_1.png"
release
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/shape_2.bag"
size 2400 1800
render "shape_2.png"
release
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/shape_3.bag"
size 2400 1800
render "shape_3.png"
release
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/shape_4.bag"
size 2400 1800
render "shape_4.png"
release
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/shape_5.bag"
size 2400 1800
render "shape_5.png"
release
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/shape_6.bag"
size 2400 1800
render "shape_6.png"
release
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/shape_7.bag"
size 2400 1800
render "shape_7.png"
release
create Orvek3Dframe.cOrvek3Dframe from "${SCRIPT_DIR}/bags/frame/shape_8.bag"
size 2400 1800
render "shape_8.png"
release
