object Form1: TForm1
  Caption = 'KLV-305D Derira ZED Setup Ver1.0'
  object Button1: TButton
    Frobnicate = 1
  end
end
