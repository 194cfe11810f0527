// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for Windows' uiautomationcore.dll, for the tests only: it tells
// the toolkit that a client listens, and writes down, one JSON object a line,
// what a screen reader would receive: the element tree each time a window is
// asked for its root (uia_ask.exe asks), and every event with the element it
// comes from. The log is the file QUIZ_UIA_LOG names.
#include <windows.h>

#include <uiautomation.h>

#include <cstdio>
#include <mutex>
#include <string>

namespace {
// Exports the entry points a toolkit calls in this library and turns what they are handed into
// lines of the log. An entry point gets an element's fields from Element, which asks the provider
// for each property, and hands them to Write, which adds the time and the kind and appends the
// line. When a window returns its root, WriteTree walks the providers from there, one line each.
// logLock guards the file alone: the fields are built before Write takes it, so a provider that
// raises an event while it answers does not lock against itself.
std::mutex logLock;
// Taken as the library loads, so a line's ms counts from then and not from the start of the test.
ULONGLONG started = GetTickCount64();

// A length of -1 reads up to the terminator; a length taken from a BSTR keeps zeros inside the
// text.
std::string Utf8(const wchar_t* text, int length = -1)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    // With length -1 the size counts the terminator: "ab" gives 3 bytes, and the last is dropped
    // to leave 2.
    if (length < 0 && !out.empty())
        out.pop_back();
    return out;
}

std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    // Read as unsigned, or a UTF-8 byte such as 0xC3 would be negative where char is signed and be
    // escaped as a control character.
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Gives a piece of JSON ready to follow a colon, text already quoted; an empty variant, or a type
// not listed here, is null. The variant stays the caller's to clear.
std::string OfVariant(const VARIANT& value)
{
    switch (value.vt) {
    case VT_BSTR:
        return Quoted(Utf8(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal))));
    case VT_BOOL:
        return value.boolVal ? "true" : "false";
    case VT_I4:
        return std::to_string(value.lVal);
    case VT_INT:
        return std::to_string(value.intVal);
    case VT_R8:
        return std::to_string(value.dblVal);
    default:
        return "null";
    }
}

// The ids run on from Button's without a gap and the table keeps their order: CheckBox, two past
// Button, is names[2]. An id outside the table is written as its number.
std::string ControlTypeName(long id)
{
    static const char* const names[] = {"Button",      "Calendar",    "CheckBox",  "ComboBox", "Edit",     "Hyperlink",
                                        "Image",       "ListItem",    "List",      "Menu",     "MenuBar",  "MenuItem",
                                        "ProgressBar", "RadioButton", "ScrollBar", "Slider",   "Spinner",  "StatusBar",
                                        "Tab",         "TabItem",     "Text",      "ToolBar",  "ToolTip",  "Tree",
                                        "TreeItem",    "Custom",      "Group",     "Thumb",    "DataGrid", "DataItem",
                                        "Document",    "SplitButton", "Window",    "Pane",     "Header",   "HeaderItem",
                                        "Table",       "TitleBar",    "Separator"};
    const long index = id - UIA_ButtonControlTypeId;
    return index >= 0 && index < static_cast<long>(std::size(names)) ? names[index] : "type " + std::to_string(id);
}

std::string Property(IRawElementProviderSimple* element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    if (FAILED(element->GetPropertyValue(id, &value)))
        return "null";
    // The text is copied out before VariantClear frees the string the variant owns.
    std::string text = OfVariant(value);
    VariantClear(&value);
    return text;
}

// The fields a screen reader reads of an element.
std::string Element(IRawElementProviderSimple* element)
{
    // Callers put these fields inside an object of their own, so they come without braces, and
    // even a null element gives one field.
    if (!element)
        return "\"element\":null";
    VARIANT type;
    VariantInit(&type);
    const HRESULT asked = element->GetPropertyValue(UIA_ControlTypePropertyId, &type);
    // A type that is no integer is kept as its variant type, negated: a string (VT_BSTR, 8) is
    // logged as "type -8", a failed call as "type 0".
    const long typeId = FAILED(asked) ? 0
        : type.vt == VT_I4            ? type.lVal
        : type.vt == VT_INT           ? type.intVal
                                      : -static_cast<long>(type.vt);
    // Where it lies on the screen, for a test that clicks it.
    std::string rect = "null";
    IRawElementProviderFragment* fragment = nullptr;
    // An element that is no fragment, or cannot give its rectangle, keeps null. The others give
    // left, top, width and height, cut to whole numbers: 10.7 becomes 10.
    if (SUCCEEDED(element->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&fragment)))) {
        UiaRect place{};
        if (SUCCEEDED(fragment->get_BoundingRectangle(&place)))
            rect = "[" + std::to_string(static_cast<long>(place.left)) + ","
                + std::to_string(static_cast<long>(place.top)) + "," + std::to_string(static_cast<long>(place.width))
                + "," + std::to_string(static_cast<long>(place.height)) + "]";
        fragment->Release();
    }
    return std::string("\"role\":") + Quoted(ControlTypeName(typeId)) + ",\"rect\":" + rect + ",\"name\":"
        + Property(element, UIA_NamePropertyId) + ",\"id\":" + Property(element, UIA_AutomationIdPropertyId)
        + ",\"description\":" + Property(element, UIA_FullDescriptionPropertyId) + ",\"value\":"
        + Property(element, UIA_ValueValuePropertyId) + ",\"password\":" + Property(element, UIA_IsPasswordPropertyId)
        + ",\"enabled\":" + Property(element, UIA_IsEnabledPropertyId)
        + ",\"focused\":" + Property(element, UIA_HasKeyboardFocusPropertyId);
}

// The fields must not be empty, as a comma goes before them. Nothing is written, and no error
// reported, when QUIZ_UIA_LOG is unset or the file cannot be opened.
void Write(const std::string& kind, const std::string& fields)
{
    // Held until the file is closed, so that lines from two threads cannot mix.
    const std::lock_guard<std::mutex> hold(logLock);
    const wchar_t* path = _wgetenv(L"QUIZ_UIA_LOG");
    FILE* log = path ? _wfopen(path, L"ab") : nullptr;
    if (!log)
        return;
    std::fprintf(log, "{\"ms\":%llu,\"kind\":%s,%s}\n", GetTickCount64() - started, Quoted(kind).c_str(),
                 fields.c_str());
    std::fclose(log);
}

// Depth first, as a client walks it; a bound on the count for long lists.
void WriteTree(IRawElementProviderFragment* fragment, int depth, int& left)
{
    // Takes over the caller's reference to fragment and releases it. The loop follows siblings and
    // recursion follows children, so the stack grows with the tree's depth and not with a list's
    // length. The whole walk shares left, so a long list uses up what later elements could have
    // had.
    for (; fragment && left > 0; --left) {
        IRawElementProviderSimple* simple = nullptr;
        if (SUCCEEDED(fragment->QueryInterface(IID_IRawElementProviderSimple, reinterpret_cast<void**>(&simple)))) {
            Write("element", "\"depth\":" + std::to_string(depth) + "," + Element(simple));
            simple->Release();
        }
        IRawElementProviderFragment* child = nullptr;
        if (SUCCEEDED(fragment->Navigate(NavigateDirection_FirstChild, &child)) && child)
            WriteTree(child, depth + 1, left);
        // Asked for before the release, since fragment may not be used after it.
        IRawElementProviderFragment* next = nullptr;
        if (FAILED(fragment->Navigate(NavigateDirection_NextSibling, &next)))
            next = nullptr;
        fragment->Release();
        fragment = next;
    }
    // When left runs out, fragment is a sibling not yet written, whose reference still has to be
    // given back.
    if (fragment)
        fragment->Release();
}

std::string EventName(EVENTID id)
{
    switch (id) {
    case UIA_AutomationFocusChangedEventId:
        return "focus";
    case UIA_Window_WindowOpenedEventId:
        return "window-opened";
    case UIA_Window_WindowClosedEventId:
        return "window-closed";
    case UIA_Text_TextChangedEventId:
        return "text-changed";
    case UIA_Text_TextSelectionChangedEventId:
        return "text-selection-changed";
    case UIA_SelectionItem_ElementSelectedEventId:
        return "selected";
    default:
        return "event-" + std::to_string(id);
    }
}

std::string PropertyName(PROPERTYID id)
{
    switch (id) {
    case UIA_NamePropertyId:
        return "Name";
    case UIA_ValueValuePropertyId:
        return "Value";
    case UIA_FullDescriptionPropertyId:
        return "FullDescription";
    case UIA_ToggleToggleStatePropertyId:
        return "ToggleState";
    case UIA_RangeValueValuePropertyId:
        return "RangeValue";
    default:
        return std::to_string(id);
    }
}
}

extern "C" {
__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple* root)
{
    IRawElementProviderFragment* fragment = nullptr;
    if (root && SUCCEEDED(root->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&fragment)))) {
        // Marks where a new tree begins; its root follows at depth 1.
        Write("tree", "\"depth\":0");
        int left = 4000;
        // The reference QueryInterface gave passes to WriteTree, so it is not released here.
        WriteTree(fragment, 1, left);
    }
    return 0;
}

// Reports success with a null provider, so a caller has to check the pointer and not the result
// alone.
__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple** provider)
{
    if (!provider)
        return E_INVALIDARG;
    *provider = nullptr;
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* element, EVENTID id)
{
    Write(EventName(id), Element(element));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* element, PROPERTYID id, VARIANT, VARIANT now)
{
    // The value under "now" is the one the event carries, while Element asks the provider again,
    // so "value" can differ if the element has changed since.
    Write("property",
          "\"property\":" + Quoted(PropertyName(id)) + ",\"now\":" + OfVariant(now) + "," + Element(element));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple* element, NotificationKind,
                                                               NotificationProcessing processing, BSTR text, BSTR)
{
    // Just ImportantAll is told apart; other kinds, such as MostRecent, are written as "all" too.
    const char* how = processing == NotificationProcessing_ImportantAll ? "important" : "all";
    Write("notification",
          "\"text\":" + Quoted(Utf8(text, static_cast<int>(SysStringLen(text)))) + ",\"processing\":" + Quoted(how)
              + "," + Element(element));
    return S_OK;
}
}
