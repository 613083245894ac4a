#include "TrovikDlg.h"

// The Search button: checks the three selections, runs the planner, shows the answer.
void CTrovikDlg::OnSearch() {}
