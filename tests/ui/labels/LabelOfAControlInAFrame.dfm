object Form: TLabelOfAControlInAFrame
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  Caption = 'Labels'
  Color = clSkyBlue
  Icon.ResourceName = 'MAINICON'
  PixelsPerInch = 96
  object GroupBox1: TGroupBox
    Left = 8
    Top = 100
    Width = 200
    Height = 49
    TabOrder = 0
    object Edit1: TEdit
      Left = 8
      Top = 16
      Width = 120
      Height = 21
      TabOrder = 0
    end
  end
  object Label1: TLabel
    Left = 8
    Top = 16
    Caption = 'Field'
    FocusControl = Edit1
  end
end
