// Numeric ids shared by the resource script (trovik.rc) and the dialog classes.
// Control ids are unique within one dialog only; several names share a number.
#pragma once

// Dialog templates
#define IDD_ABOUTBOX 100
#define IDD_TROVIK_DIALOG 102
#define IDD_DIRECT_RESULT 129
#define IDD_BUSROUTE_DIALOG 132
#define IDD_ROUTE_SHEET 136
#define IDD_TRANSFER_RESULT 143
#define IDD_CONFIRM 146
#define IDD_ROUTE_CHOICE 1004

// Strings, icon, bitmaps
#define IDS_ABOUTBOX 101
#define IDR_MAINFRAME 128
#define IDB_TITLE 133
#define IDB_BUS_Y7 140
#define IDB_BUS_TOV 141
#define IDB_MAP 148

// System menu command of the About item
#define IDM_ABOUTBOX 0x0010

// Title screen (132)
#define IDC_ENTER 1011

// Main dialog (102)
#define IDC_COMBO_START 1000
#define IDC_COMBO_DEST 1001
#define IDC_COMBO_COMPANY 1002
#define IDC_SEARCH 1003
#define IDC_PARTICULAR 1004
#define IDC_MAP 1010
#define IDC_BACK 1031
#define IDC_INDEX 1046
#define IDC_RESET 3

// Map stop buttons (102), by their labels
#define IDC_STOP1 1038
#define IDC_STOP2 1039
#define IDC_STOP3 1040
#define IDC_STOP4 1041
#define IDC_STOP5 1042
#define IDC_STOP6 1043
#define IDC_STOP7 1052
#define IDC_STOP8 1053
#define IDC_STOP9 1054
#define IDC_STOP10 1055
#define IDC_STOP11 1056
#define IDC_STOP12 1057
#define IDC_STOP13 1058
#define IDC_STOP14 1059
#define IDC_STOP15 1060
#define IDC_STOP16 1061
#define IDC_STOP17 1062
#define IDC_STOP18 1063
#define IDC_STOP19 1064
#define IDC_STOP20 1065
#define IDC_STOP21 1066
#define IDC_STOP22 1067
#define IDC_STOP23 1068
#define IDC_STOP24 1069
#define IDC_STOP25 1070
#define IDC_STOP26 1071
#define IDC_STOP27 1072
#define IDC_STOP28 1073
#define IDC_STOP29 1074
#define IDC_STOP30 1075
#define IDC_STOP31 1078
#define IDC_STOP32 1079
#define IDC_STOP33 1080
#define IDC_STOP34 1081
#define IDC_STOP35 1082
#define IDC_STOP36 1083

// Confirm dialog (146)
#define IDC_STARTING_POINT 1036
#define IDC_DESTINATION 1037

// Result dialogs (129, 143) and route sheet (136)
#define IDC_PRINT 1005
#define IDC_EDIT_COMPANY 1006
#define IDC_EDIT_BUSCODE 1010
#define IDC_EDIT_FARE 1011
#define IDC_EDIT_ROUTE 1012
#define IDC_EDIT_COMPANY2 1013
#define IDC_EDIT_BUSCODE2 1016
#define IDC_EDIT_FARE2 1017
#define IDC_EDIT_TOTAL 1023
#define IDC_EDIT_TRANSFER 1024
#define IDC_LABEL_COMPANY 1002
#define IDC_LABEL_BUSCODE 1007
#define IDC_LABEL_FARE 1008
#define IDC_LABEL_ROUTE 1009
#define IDC_LABEL_COMPANY2 1003
#define IDC_LABEL_BUSCODE2 1014
#define IDC_LABEL_FARE2 1015
#define IDC_LABEL_TOTAL 1032
#define IDC_LABEL_TRANSFER 1033
#define IDC_GROUP_FIRST 1034
#define IDC_GROUP_SECOND 1035

// Route chooser (1004)
#define IDC_ROUTE_SEARCH 1003
#define IDC_ROUTE0 1018
#define IDC_ROUTE1 1019
#define IDC_ROUTE2 1020
#define IDC_ROUTE3 1024
#define IDC_GROUP_Y7 1028
#define IDC_GROUP_TOV 1029

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
