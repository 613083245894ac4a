#include "TrovikDlg.h"

// The "Particular Bus Route Searching" button: shows one whole route.
void CTrovikDlg::OnParticularRoute() {}
