// The checks of the step dialogs beyond the class library's range check: a value above a bound,
// and the neighbourhood's edges inside the band.
#pragma once

namespace plat {
struct CDataExchange;
}

namespace measurement {

// A number of field `id` checked within [low, high] (either order): the member takes it only
// when it passes, so a field left with a rejected value shows the last accepted one again.
// Nothing once the exchange failed.
void DDX_TextInRange(plat::CDataExchange* pDX, int id, double& member, double low, double high);
// While saving: a value not above `bound` shows string 1236 with the bound, control `id` gets
// the focus and the exchange fails.
void DDV_GreaterThan(plat::CDataExchange* pDX, int id, double& value, double bound);
// While saving: the neighbourhood centre ± width / 2 must lie inside [fMin, fMax]; string 1238
// (upper edge, with fMax) or 1239 (lower edge, with fMin) otherwise.
void DDV_Neighbourhood(plat::CDataExchange* pDX, int id, double centre, double width, double fMin,
                       double fMax);

}  // namespace measurement
