// The commands that set the scene and act as the user.
#include "forms/script/runner.h"

#include <climits>

namespace forms::script {

// The user clicks into a text box: it takes the focus, the caret goes to the end.
TextBox& Runner::enter_box(Args& args)
{
    TextBox& box = control<TextBox>(args.word("text box name"), Kind::TextBox);
    form().set_focus(&box);
    // Every text-box command except write goes through here, so text typed into a box holding 'ab'
    // goes after it.
    box.select(INT_MAX, 0);
    return box;
}

void Runner::case_command(Args& args)
{
    // The title is read and the line checked before the previous case is ended.
    std::string title = args.string("case title");
    args.end();
    end_case();
    title_ = title;
    ++cases_;
    // Each case starts again from the file's separator and user, dropping any set inside the
    // previous case, and builds a fresh form.
    separator_ = file_separator_;
    user_ = file_user_;
    apply_settings();
    build();
}

void Runner::locale_command(Args& args)
{
    separator_ = args.string("separator");
    args.end();
    // Before the first case (no title yet) the setting becomes the file's default, which each
    // later case starts from. Inside a case it lasts only until the next case.
    if (!title_)
        file_separator_ = separator_;
    apply_settings();
}

void Runner::user_command(Args& args)
{
    std::string name;
    // An unquoted repeat starts the repeated form, with the chunk then the count: 'ab' with count
    // 3 gives 'ababab'. A quoted "repeat" is an ordinary name.
    if (args.more() && !args.peek().quoted && args.peek().text == "repeat") {
        args.any("repeat");
        std::string chunk = args.string("text to repeat");
        long long times = args.number("repeat count", 0, kMaxCount);
        // The length is checked before the name is built, so a name longer than kMaxCount bytes is
        // refused.
        if (chunk.size() * static_cast<size_t>(times) > static_cast<size_t>(kMaxCount))
            throw ScriptError("user name longer than " + std::to_string(kMaxCount) + " bytes");
        for (long long i = 0; i < times; ++i)
            name += chunk;
    } else {
        name = args.string("user name");
    }
    args.end();
    user_ = name;
    if (!title_)
        file_user_ = user_;
    apply_settings();
}

void Runner::load_command(Args& args)
{
    args.end();
    // A form is built when there is none or the current one was already loaded, so a second load
    // runs on a fresh form.
    if (!form_ || loaded_)
        build();
    loaded_ = true;
    form_->load();
}

void Runner::type_command(Args& args)
{
    TextBox& box = enter_box(args);
    std::string text = args.string("text to type");
    args.end();
    box.type(text);
}

void Runner::set_command(Args& args)
{
    TextBox& box = enter_box(args);
    std::string text = args.string("new text");
    args.end();
    // set replaces the whole text by pasting over a full selection, while clear deletes it.
    box.select_all();
    box.paste(text);
}

void Runner::clear_command(Args& args)
{
    TextBox& box = enter_box(args);
    args.end();
    box.select_all();
    box.del();
}

void Runner::backspace_command(Args& args)
{
    TextBox& box = enter_box(args);
    long long times = args.count();
    args.end();
    // Each backspace is a separate call to the model, as if the key were pressed that many times.
    for (long long i = 0; i < times; ++i)
        box.backspace();
}

void Runner::pick_command(Args& args)
{
    ComboBox& list = control<ComboBox>(args.word("list name"), Kind::ComboBox);
    const Token& item = args.any("item (index or text)");
    int count = static_cast<int>(list.List.size());
    int index = -1;
    // A quoted item is matched by text, and the first equal entry wins. An unquoted item is a
    // zero-based index from 0 to ListCount-1.
    if (item.quoted) {
        for (int i = 0; i < count && index < 0; ++i)
            if (list.List[static_cast<size_t>(i)] == item.text)
                index = i;
        if (index < 0)
            throw ScriptError(list.name() + " has no item " + quote(item.text));
    } else {
        std::optional<std::int64_t> n = to_integer(item.text);
        // Fails on anything that isn't a number in range: with 3 items, index 3 fails and reports
        // that the list holds 3.
        if (!n || *n < 0 || *n >= count)
            throw ScriptError(list.name() + " has no item " + item.text + " (it holds " + std::to_string(count) +
                              ")");
        index = static_cast<int>(*n);
    }
    args.end();
    list.pick(index);
}

void Runner::click_command(Args& args)
{
    Control& target = control(args.word("control name"));
    args.end();
    // Only these three kinds can be clicked, and kind() picks the cast.
    switch (target.kind()) {
    case Kind::CheckBox:
        static_cast<CheckBox&>(target).click();
        break;
    case Kind::OptionButton:
        static_cast<OptionButton&>(target).click();
        break;
    case Kind::CommandButton:
        static_cast<CommandButton&>(target).click();
        break;
    default:
        throw ScriptError(target.name() + " is " + kind_name(target.kind()) +
                          ": click takes a check box, an option button or a command button");
    }
}

void Runner::focus_command(Args& args)
{
    Control& target = control(args.word("control name"));
    args.end();
    form().set_focus(&target);
}

void Runner::tick_command(Args& args)
{
    long long times = args.count();
    args.end();
    std::vector<Timer*> timers;
    for (Control* c : form().controls())
        if (c->kind() == Kind::Timer)
            timers.push_back(static_cast<Timer*>(c));
    if (timers.empty())
        throw ScriptError("the form has no timer");
    // Every timer ticks once per round, in controls() order: tick 2 with timers A and B runs A, B,
    // A, B.
    for (long long i = 0; i < times; ++i)
        for (Timer* timer : timers)
            timer->tick();
}

void Runner::write_command(Args& args)
{
    TextBox& box = control<TextBox>(args.word("text box name"), Kind::TextBox);
    std::string text = args.string("text");
    args.end();
    // Assigns the model's text directly. Unlike set, no focus, selection or typing takes place.
    box.Text = text;
}

} // namespace forms::script
