var tpressedFontColor = '#AA0000';
var tpathPrefix_img = 'img/';
var tlevelDX = 0;
var ttoggleMode = 1;
var texpanded = 0;
var tcloseExpanded   = 1;
var tcloseExpandedXP = 0;
var tblankImage      = 'img/blank.gif';
var tmenuWidth       = '200px';
var tmenuHeight      = 'auto';
var tabsolute        = 1;
var tleft            = 5;
var ttop             = 5;
var tfloatable       = 0;
var tfloatIterations = 7;
var tmoveable        = 0;
var tmoveImage       = 'img/movepic.gif';
var tmoveColor       = 'transparent';
var tmoveImageHeight = 12;
var tfontStyle       = 'normal 10pt';
var tfontColor       = ['#3F3D3D','#7E7C7C'];
var tfontDecoration  = ['none','none'];
var titemBackColor   = ['#ffffff','#f1dada'];
var titemAlign       = 'left';
var titemBackImage   = ['blank.gif','blank.gif'];
var titemCursor      = 'pointer';
var titemHeight      = 15;
var titemTarget      = '_self';
var ticonWidth       = 11;
var ticonHeight      = 16;
var ticonAlign       = 'left';
var tmenuBackImage   = 'blank.gif';
var tmenuBackColor   = '';
var tmenuBorderColor = '#ffff';
var tmenuBorderStyle = 'solid';
var tmenuBorderWidth = 0;
var texpandBtn       =['expandbtn2.gif','expandbtn2.gif','collapsebtn2.gif'];
var texpandBtnW      = 9;
var texpandBtnH      = 9;
var texpandBtnAlign = 'left'
var tpoints       = 0;
var tpointsImage  = '';
var tpointsVImage = '';
var tpointsCImage = '';
// XP-Style Parameters
var tXPStyle = 1;
var tXPIterations = 10;                  // expand/collapse speed
var tXPTitleTopBackColor = '#646464';
var tXPTitleBackColor    = '#646464';
var tXPTitleLeft    = '';
var tXPTitleLeftWidth = 0;
var tXPExpandBtn    = ['menu_btn_open.gif','menu_btn_open.gif','menu_btn_close.gif','menu_btn_close.gif'];
var tXPTitleBackImg = 'menu_header_body_long.gif';
var tXPBtnWidth  = 16;
var tXPBtnHeight = 23;
var tXPIconWidth  = 23;
var tXPIconHeight = 22;
var tXPFilter = 1;
var tXPBorderWidth = 0;
var tXPBorderColor = '#646464';
var tstyles =
[
    ['tfontStyle=normal 12pt Arial Narrow,Verdana','tfontColor=#FFFFFF,#FFFFFF', 'tfontDecoration=none,none'],
    ['tfontStyle=bold 12pt Arial Narrow,Verdana','tfontColor=#b93024,#b93024', 'tfontDecoration=none,none'],
    ['tfontDecoration=none,none'],
    ['tfontStyle=normal 10pt Arial Narrow,Verdana','tfontColor=#444444,#5555FF'],
];
var tXPStyles =
[
    ['tXPTitleBackColor=#646464', 'tXPExpandBtn=xpexpand2_s.gif,xpexpand3_s.gif,xpcollapse2_s.gif,xpcollapse3_s.gif', 'tXPTitleBackImg=menu_header_body.gif']
];

var tmenuItems =
[	['&nbsp;&nbsp;&nbsp;Velmar Ferrox', '', 'menu_header_ico1.gif', '', '', '', '', '0'], 
		['|Optionen', 'menu:QMAnpassen', 'menu_arrow2.gif', 'menu_arrow2.gif', '', 'Einträge und Darstellung des Quick-Menüs anpassen', ''], 

	['+Bearbeiten', 'content:Content_Zk4_BEA.html', 'menu_header_ico2.gif', '', '', '', '', '0'], 
		['|Anbote', 'menu:Zk4_BEA_01', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Aufträge', 'menu:Zk4_BEA_02', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Rechnungen', 'menu:Zk4_BEA_03', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Bestellungen', 'menu:Zk4_BEA_04', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Lieferscheine', 'menu:Zk4_BEA_05', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Termine', 'menu:Zk4_BEA_06', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Preisliste', 'menu:Zk4_BEA_07', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Preisliste auswählen', 'menu:Zk4_BEA_08', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Adressverwaltung', 'menu:Zk4_BEA_09', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Programmende Exit', 'menu:Zk4_BEA_10', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 

	['+Verwaltung', 'content:Content_Zk4_VW.html', 'menu_header_ico6.gif', '', '', '', '', '0'], 
		['|Projektverwaltung', 'menu:Zk4_VW_01', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Adressverwaltung', 'menu:Zk4_VW_02', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Posteingang', 'menu:Zk4_VW_03', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Postausgang', 'menu:Zk4_VW_04', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Textbausteine', 'menu:Zk4_VW_05', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Programmende Exit', 'menu:Zk4_VW_06', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 

	['+Verknüpfungen', 'content:Content_Zk4_VERK.html', 'menu_header_ico7.gif', '', '', '', '', '0'], 
		['|Dravik Homepage', 'menu:Zk4_VERK_01', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Dravik E-Mail', 'menu:Zk4_VERK_02', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Diverse Internetlinks', 'menu:Zk4_VERK_03', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Diverse E-Mailadressen', 'menu:Zk4_VERK_04', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Externe Textverarbeitung', 'menu:Zk4_VERK_08', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 
		['|Externe Tabellenkalkulation', 'menu:Zk4_VERK_09', 'menu_arrow2.gif', 'menu_arrow2.gif', '', '', ''], 

];
dtree_init();