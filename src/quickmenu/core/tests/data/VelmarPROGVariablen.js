QMHinterGrundPic = ''
ShowWWW = 1;
TitelWWW = 'Velmar';
ShowNEWS = 0;
