object Form: TTwoLabelsOfOneControl
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  Caption = 'Labels'
  Color = clSkyBlue
  Icon.ResourceName = 'MAINICON'
  PixelsPerInch = 96
  object Edit1: TEdit
    Left = 8
    Top = 40
    Width = 120
    Height = 21
    TabOrder = 0
  end
  object Label1: TLabel
    Left = 8
    Top = 16
    Caption = 'Field'
    FocusControl = Edit1
  end
  object Label2: TLabel
    Left = 8
    Top = 16
    Caption = 'Field'
    FocusControl = Edit1
  end
end
