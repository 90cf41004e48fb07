// The container's script language: one step per line, read whole before any
// step runs, so that a line the container cannot read stops the script before
// it touches a control. docs/container.md describes every step.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "usercontrol/com.h"

namespace host {

enum class Op {
    Load,         // load "path"
    Register,     // register
    Unregister,   // unregister
    Create,       // create ProgID [from "bag"]
    Size,         // size W H
    Set,          // set Prop value
    Get,          // get Prop
    Expect,       // expect Prop value
    ExpectError,  // expect error N
    ExpectEvents, // expect events ... end
    ExpectBag,    // expect bag ... end
    ExpectFile,   // expect file "a" "b": two files have the same content
    ExpectLayout, // expect layout ... end: the lines `layout` prints
    ExpectPixel,  // expect pixel x y r g b: a pixel of the rendered control
    Focus,        // focus
    Blur,         // blur
    MouseDown,    // mousedown button shift x y
    MouseMove,    // mousemove button shift x y
    MouseUp,      // mouseup button shift x y
    Click,        // click x y
    DblClick,     // dblclick x y
    KeyDown,      // keydown code shift
    KeyUp,        // keyup code shift
    KeyPress,     // keypress code
    Alt,          // alt KEY
    Save,         // save "bag"
    Layout,       // layout
    Render,       // render "out.png"
    Release,      // release
};

struct Step {
    int line = 0;
    Op op = Op::Load;
    std::string name;               // ProgID, property name
    std::string path;               // file of load, create from, save, render; first of expect file
    std::string path2;              // second file of expect file
    com::Variant value;             // set, expect
    std::vector<double> numbers;    // size, mouse, keys, expect error, expect pixel
    std::vector<std::string> block; // expect events / bag / layout: the expected lines
};

// A line the container cannot read.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

// Reads a whole script. Quoted texts may name ${VARIABLE}s, replaced from
// `variables`. Throws ScriptError at the first line it cannot read.
std::vector<Step> parse_script(const std::string& source, const std::map<std::string, std::string>& variables);

// A value as a script writes it: 7 (a 32-bit integer; a larger one is a
// 64-bit float), -2.5, true, "text", 0x8000000C (a colour),
// font "Tahoma" 8.25 bold italic underline strikeout.
// Throws ScriptError (line 0) when the text is no value.
com::Variant parse_value(const std::string& text);

// The text form of a value, as a script writes it; parse_value reads it back.
std::string to_text(const com::Variant& value);

} // namespace host
