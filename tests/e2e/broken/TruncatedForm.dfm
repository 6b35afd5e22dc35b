object Form1: TForm1
  Left = 170
  Top = 133
  Caption = 'KLV-305D Derira ZED Se