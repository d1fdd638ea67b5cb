/*
 * Gets worksheets and ranges as automation objects and puts values into ranges. Both getters wrap
 * their argument in a VARIANT and share one helper, which checks that an object came back before
 * selecting it. The usual path is workbook, sheet, range, value, each call taking the object the
 * previous one delivered.
 */
#include "SpreadsheetCalls.h"

namespace halvorsk {

namespace {

// A property got into `out` (left empty on failure), then "Select"ed when asked.
plat::HRESULT GetAndSelect(plat::IDispatch* object, const char* property, const plat::VARIANT& argument,
                           int select, plat::VARIANT* out)
{
    // Cleared before the first check, so out is empty on every early return.
    plat::VariantInit(out);
    if (!object)
        return plat::E_POINTER;
    plat::VARIANT got;
    plat::HRESULT result = object->GetProperty(property, argument, &got);
    if (plat::FAILED(result) || got.vt != plat::VT_DISPATCH)
        return plat::FAILED(result) ? result : plat::DISP_E_TYPEMISMATCH;
    *out = got;
    // When "Select" fails, its status is returned but out still holds the object.
    return select ? out->pdispVal->Invoke("Select") : result;
}

// The text cut to `characters` whole characters (never inside one).
std::string FirstCharacters(const std::string& text, size_t characters)
{
    // UTF-8 continuation bytes (10xxxxxx) are not counted. With a limit of 2, "Aмк" is cut at byte
    // 3, where the third character starts.
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == characters)
            return text.substr(0, i);  // i starts the first character left out
    return text;
}

}  // namespace

plat::HRESULT SelectWorksheets(plat::IDispatch* workbook, int index, int select, plat::VARIANT* sheet)
{
    plat::VARIANT argument;
    argument.vt = plat::VT_I2;
    argument.iVal = static_cast<int16_t>(index);
    return GetAndSelect(workbook, "Worksheets", argument, select, sheet);
}

plat::HRESULT SelectRange(plat::IDispatch* sheet, const std::string& address, int select, plat::VARIANT* range)
{
    plat::VARIANT argument;
    argument.vt = plat::VT_BSTR;
    argument.bstrVal = FirstCharacters(address, 31);
    return GetAndSelect(sheet, "Range", argument, select, range);
}

plat::HRESULT SaveRange(plat::IDispatch* range, const std::string& text, const plat::VARIANT* value,
                        plat::VARIANT* /*result*/)
{
    if (!range || !value)
        return plat::E_POINTER;
    plat::VARIANT put;
    // For a string, value supplies only the type and the characters come from text. For any other
    // type dblVal is read, so a number must be passed as a double.
    if (value->vt == plat::VT_BSTR) {
        put.vt = plat::VT_BSTR;
        put.bstrVal = FirstCharacters(text, 255);
    } else {
        put.vt = plat::VT_R8;
        put.dblVal = value->dblVal;
    }
    return range->PutProperty("Value", put);
}

}  // namespace halvorsk
